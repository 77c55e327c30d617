#include "app/programa/RegistraJanelasPrograma.h"

#include "annexes/2021/RegistraAnexos2021.h"
#include "annexes/2022/RegistraAnexos2022.h"
#include "annexes/2023/RegistraAnexos2023.h"
#include "annexes/2024/RegistraAnexos2024.h"
#include "annexes/ui/RegistraJanelaAnexos.h"
#include "core/ui/TJanelasModulo.h"
#include "documents/ui/RegistraJanelaFileControl.h"
#include "documents/ui/RegistraJanelaKXFileManager.h"
#include "generators/2018/ui/TFRM_GERA2018.h"
#include "generators/2019/ui/TFRM_GERA2019.h"
#include "generators/2020/ui/TFRM_GERA2020.h"
#include "generators/2021/ui/TFRM_GERA2021.h"
#include "generators/2022/ui/TFRM_GERA2022.h"
#include "generators/2023/ui/TFRM_GERA2023.h"
#include "generators/2024/ui/TFRM_GERA2024.h"
#include "generators/2025/ui/TFRM_GERA2025.h"
#include "generators/2026/ui/TFRM_GERA2026.h"
#include "lrf/ui/RegistraJanelasLRF.h"
#include "registrations/ui/RegistraJanelasCadastro.h"
#include "reports/ui/TFrmComparaReceitaBim.h"
#include "reports/ui/TFrmRelatorios.h"
#include "reports/ui/TFrmSuplementacaoSuperavit.h"

void Registra_Janelas_Programa()
{
    TJanelasModulo::Registra(QStringLiteral("TFRM_GERA2026"), [] { return new TFRM_GERA2026; });
    TJanelasModulo::Registra(QStringLiteral("TFRM_GERA2025"), [] { return new TFRM_GERA2025; });
    TJanelasModulo::Registra(QStringLiteral("TFRM_GERA2024"), [] { return new TFRM_GERA2024; });
    TJanelasModulo::Registra(QStringLiteral("TFRM_GERA2023"), [] { return new TFRM_GERA2023; });
    TJanelasModulo::Registra(QStringLiteral("TFRM_GERA2022"), [] { return new TFRM_GERA2022; });
    TJanelasModulo::Registra(QStringLiteral("TFRM_GERA2021"), [] { return new TFRM_GERA2021; });
    TJanelasModulo::Registra(QStringLiteral("TFRM_GERA2020"), [] { return new TFRM_GERA2020; });
    TJanelasModulo::Registra(QStringLiteral("TFRM_GERA2019"), [] { return new TFRM_GERA2019; });
    TJanelasModulo::Registra(QStringLiteral("TFRM_GERA2018"), [] { return new TFRM_GERA2018; });
    Registra_Janelas_Relatorios();
    RegistraJanelaKXFileManager();
    RegistraJanelaFileControl();
    RegistraJanelasCadastro();
    RegistraJanelasLRF();
    RegistraJanelaAnexos();
    RegistraAnexos2021();
    RegistraAnexos2022();
    RegistraAnexos2023();
    RegistraAnexos2024();
    TJanelasModulo::Registra(QStringLiteral("TFrmComparaReceitaBim"), [] { return new TFrmComparaReceitaBim; });
    TJanelasModulo::Registra(QStringLiteral("TFrmSuplementacaoSuperavit"),
                             [] { return new TFrmSuplementacaoSuperavit; });
}
