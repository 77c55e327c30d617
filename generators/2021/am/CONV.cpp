// 4.21 CONV: the agreements the entity received (10) with their grantors
// (11), their amendments (20, 21) and, in December, the revenue forecasts of
// the agreement revenues (30, 31), as the layouts whose agreement takes its
// own source write them.
// Unlike 2022: December's forecasts are those of the agreement revenues (the
// natures of transfers by agreement) of the five agreement sources; a line
// wholly tied to agreements leaves no untied part.
#include "generators/2021/TdmGera2021.h"

#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"
#include "generators/common/arquivos/AM/CONV/PrevisoesReceitaConvenio.h"

void TdmGera2021::GeraAM_CONV()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Escritores::Convenios_CONV_Fonte_Propria(*this);
    Escritores::Aditivos_CONV(*this, {}, Escritores::Registro20_CONV_Fonte_Propria());
    if (mesAtu == QLatin1String("12"))
        Escritores::Previsoes_Receita_Convenio_CONV(*this, Prefixos_Receita_Convenio(), Fontes_Receita_Convenio(),
                                                    Escritores::Registro30_CONV_Fonte_Propria());
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
