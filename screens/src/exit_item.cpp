/*
 * Asks the program to quit by broadcasting EVENT_QUIT on every update.
 */
#include "screens/exit_item.h"

#include "core/event.h"
#include "screens/menu_context.h"

int ExitItem::Update()
{
    BroadcastEvent(Event(EVENT_QUIT));
    return -1;
}
