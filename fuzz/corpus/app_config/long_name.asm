INTRO_STATE
	Wait Time= 0
	Num Screens= 5
	Screen= xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
