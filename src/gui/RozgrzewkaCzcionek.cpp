/*
 * Runs FcInit on its own thread from construction, and destruction waits for it to finish.
 */
#include "gui/RozgrzewkaCzcionek.h"

#include <fontconfig/fontconfig.h>

RozgrzewkaCzcionek::RozgrzewkaCzcionek() : m_watek([] { FcInit(); }) {}

RozgrzewkaCzcionek::~RozgrzewkaCzcionek() {
    m_watek.join();
}
