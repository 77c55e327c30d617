#pragma once
// The payments files' shared pieces now serve every year.
#include "generators/common/arquivos/AM/Pagamentos.h"
