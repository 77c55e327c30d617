#include "annexes/ui/RegistraJanelaAnexos.h"

#include "annexes/ui/TFrmAnexos.h"
#include "core/ui/TJanelasModulo.h"

void RegistraJanelaAnexos()
{
    TJanelasModulo::Registra(QStringLiteral("TFrmAnexos"), [] { return new TFrmAnexos; });
}
