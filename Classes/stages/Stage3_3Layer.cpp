#include "stages/Stage3_3Layer.h"

bool Stage3_3Layer::m_bNeedKeyInHomePage = false;
bool Stage3_3Layer::m_bActivatedRightKey = false;

Stage3_3Layer::Stage3_3Layer() {
    m_bNeedKeyInHomePage = true;
}
