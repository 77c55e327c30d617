// 4.21 CONV: the agreements the entity received (10) with their grantors
// (11), their amendments (20) and, in December, the revenue forecasts of the
// agreement revenues (30, 31); each value leaves out the agreement's
// counterpart.
// Unlike 2020: record 20 sends no number of the amendment in the file
// (codAditivo) and no record 21 of the amendment's type follows it; the
// agreement revenues are those of sixteen natures (1718081..., 1748101...,
// 1768101..., 2418081... and 2448101... among them).
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/CONV/AditivosSemCodigo.h"
#include "generators/common/arquivos/AM/CONV/ConveniosSemContrapartida.h"
#include "generators/common/arquivos/AM/CONV/PrevisoesReceitaConvenio.h"

namespace CONV_2019_ {

// The court's agreement revenues of 2019: the natures that begin with one
// of these.
const QStringList& Prefixos_Receita_Convenio()
{
    static const QStringList prefixos = {
        QStringLiteral("1321001"), QStringLiteral("1321005"), QStringLiteral("171808"), QStringLiteral("171810"),
        QStringLiteral("172810"),  QStringLiteral("173810"),  QStringLiteral("174801"), QStringLiteral("174810"),
        QStringLiteral("176801"),  QStringLiteral("176810"),  QStringLiteral("241808"), QStringLiteral("241810"),
        QStringLiteral("242810"),  QStringLiteral("243810"),  QStringLiteral("244801"), QStringLiteral("244810")};
    return prefixos;
}

} // namespace CONV_2019_

std::vector<TTabelaRegistro> CONV_2019_::Tabelas()
{
    const QString c = QStringLiteral("CONV");
    return {Descrever(c, QStringLiteral("10"), Escritores::Registro10_CONV_Sem_Contrapartida()),
            Descrever(c, QStringLiteral("11"), Escritores::Registro11_CONV_Sem_Contrapartida()),
            Descrever(c, QStringLiteral("20"), Escritores::Registro20_CONV_Sem_Codigo()),
            Descrever(c, QStringLiteral("30"), Escritores::Registro30_CONV_Fonte_Propria())};
}

void TdmGera2019::GeraAM_CONV()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Escritores::Convenios_CONV_Sem_Contrapartida(*this);
    Escritores::Aditivos_CONV_Sem_Codigo(*this);
    if (mesAtu == QLatin1String("12"))
        Escritores::Previsoes_Receita_Convenio_CONV(*this, CONV_2019_::Prefixos_Receita_Convenio(),
                                                    Escritores::Fontes_CONV_Sem_Contrapartida(),
                                                    Escritores::Registro30_CONV_Fonte_Propria());
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
