#include "registrations/ui/RegistraJanelasCadastro.h"

#include "app/TJanelasModulo.h"
#include "registrations/ui/TFrmControleRemessa.h"
#include "registrations/ui/TFrmProcLic.h"

void RegistraJanelasCadastro()
{
    TJanelasModulo::Registra(QStringLiteral("TFrmProcLic"), [] { return new TFrmProcLic; });
    TJanelasModulo::Registra(QStringLiteral("TFrmControleRemessa"), [] { return new TFrmControleRemessa; });
}
