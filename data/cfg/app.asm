INTRO_STATE
	Wait Time= 4000
	Num Screens= 2
	Screen= data\objects\intro1.gob
	Screen= data\objects\intro2.gob
MENU_STATE
	Background= menubg.bmp
