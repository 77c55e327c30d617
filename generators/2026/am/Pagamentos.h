#pragma once
// The payments files' shared pieces now serve every year.
#include "generators/common/Pagamentos.h"
