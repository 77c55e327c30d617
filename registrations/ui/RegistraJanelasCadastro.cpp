#include "registrations/ui/RegistraJanelasCadastro.h"

#include "core/ui/TJanelasModulo.h"
#include "registrations/ui/Tfrm_contabancaria.h"
#include "registrations/ui/Tfrm_fornecedor.h"
#include "registrations/ui/Tfrm_itens.h"
#include "registrations/ui/Tfrm_unidadeorcamentaria.h"
#include "registrations/ui/TFrmCadResponsavel.h"
#include "registrations/ui/TFrmContratos.h"
#include "registrations/ui/TFrmControleRemessa.h"
#include "registrations/ui/TFrmConvenios.h"
#include "registrations/ui/TFrmDeducaoReceita.h"
#include "registrations/ui/TFrmEmpRPPS.h"
#include "registrations/ui/TFrmEntidade.h"
#include "registrations/ui/TFrmExtraConfig.h"
#include "registrations/ui/TFrmFaseLicitacao.h"
#include "registrations/ui/TFrmPrevisao.h"
#include "registrations/ui/TFrmProcLic.h"
#include "registrations/ui/TFrmRotasEscolares.h"
#include "registrations/ui/TFrmUnidMedida.h"
#include "registrations/ui/TFrmVeiculos.h"

void RegistraJanelasCadastro()
{
    TJanelasModulo::Registra(QStringLiteral("TFrmProcLic"), [] { return new TFrmProcLic; });
    TJanelasModulo::Registra(QStringLiteral("TFrmControleRemessa"), [] { return new TFrmControleRemessa; });
    TJanelasModulo::Registra(QStringLiteral("Tfrm_itens"), [] { return new Tfrm_itens; });
    TJanelasModulo::Registra(QStringLiteral("Tfrm_fornecedor"), [] { return new Tfrm_fornecedor; });
    TJanelasModulo::Registra(QStringLiteral("TFrmEntidade"), [] { return new TFrmEntidade; });
    TJanelasModulo::Registra(QStringLiteral("TFrmCadResponsavel"), [] { return new TFrmCadResponsavel; });
    TJanelasModulo::Registra(QStringLiteral("TFrmVeiculos"), [] { return new TFrmVeiculos; });
    TJanelasModulo::Registra(QStringLiteral("TFrmRotasEscolares"), [] { return new TFrmRotasEscolares; });
    TJanelasModulo::Registra(QStringLiteral("TFrmContratos"), [] { return new TFrmContratos; });
    TJanelasModulo::Registra(QStringLiteral("TFrmEmpRPPS"), [] { return new TFrmEmpRPPS; });
    TJanelasModulo::Registra(QStringLiteral("TFrmDeducaoReceita"), [] { return new TFrmDeducaoReceita; });
    TJanelasModulo::Registra(QStringLiteral("TFrmFaseLicitacao"), [] { return new TFrmFaseLicitacao; });
    TJanelasModulo::Registra(QStringLiteral("Tfrm_unidadeorcamentaria"), [] { return new Tfrm_unidadeorcamentaria; });
    TJanelasModulo::Registra(QStringLiteral("Tfrm_contabancaria"), [] { return new Tfrm_contabancaria; });
    TJanelasModulo::Registra(QStringLiteral("TFrmUnidMedida"), [] { return new TFrmUnidMedida; });
    TJanelasModulo::Registra(QStringLiteral("TFrmExtraConfig"), [] { return new TFrmExtraConfig; });
    TJanelasModulo::Registra(QStringLiteral("TFrmConvenios"), [] { return new TFrmConvenios; });
    TJanelasModulo::Registra(QStringLiteral("TFrmPrevisao"), [] { return new TFrmPrevisao; });
}
