#include "lrf/ui/RegistraJanelasLRF.h"

#include "core/ui/TJanelasModulo.h"
#include "lrf/ui/TFrmConfigSaldosMG.h"
#include "lrf/ui/TFrmConsid.h"
#include "lrf/ui/TFrmDadosLRF.h"
#include "lrf/ui/TFrmOperCred.h"
#include "lrf/ui/TFrmPubLRF.h"
#include "lrf/ui/TFrmRPPS_DIPR.h"
#include "lrf/ui/TFrmRPPS_DIPR_2023.h"
#include "lrf/ui/TFrmRestos.h"
#include "lrf/ui/TFrmSIACE.h"
#include "lrf/ui/TfrmImpDivida.h"

void RegistraJanelasLRF()
{
    TJanelasModulo::Registra(QStringLiteral("TFrmConfigSaldosMG"), [] { return new TFrmConfigSaldosMG; });
    TJanelasModulo::Registra(QStringLiteral("TFrmConsid"), [] { return new TFrmConsid; });
    TJanelasModulo::Registra(QStringLiteral("TFrmDadosLRF"), [] { return new TFrmDadosLRF; });
    TJanelasModulo::Registra(QStringLiteral("TFrmOperCred"), [] { return new TFrmOperCred; });
    TJanelasModulo::Registra(QStringLiteral("TFrmPubLRF"), [] { return new TFrmPubLRF; });
    TJanelasModulo::Registra(QStringLiteral("TFrmRestos"), [] { return new TFrmRestos; });
    TJanelasModulo::Registra(QStringLiteral("TFrmRPPS_DIPR"), [] { return new TFrmRPPS_DIPR; });
    TJanelasModulo::Registra(QStringLiteral("TFrmRPPS_DIPR_2023"), [] { return new TFrmRPPS_DIPR_2023; });
    TJanelasModulo::Registra(QStringLiteral("TFrmSIACE"), [] { return new TFrmSIACE; });
    TJanelasModulo::Registra(QStringLiteral("TfrmImpDivida"), [] { return new TfrmImpDivida; });
}
