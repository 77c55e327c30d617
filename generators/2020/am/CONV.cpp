// 4.21 CONV: the agreements the entity received (10) with their grantors
// (11), their amendments (20, 21) and, in December, the revenue forecasts of
// the agreement revenues (30, 31), as the layouts whose agreement takes its
// own source write them.
// Unlike 2021: the agreement's value, the grantor's and the amendment's
// updated value leave out the agreement's counterpart; four sources are
// accepted ("163" is not one) and the agreement revenues are those of the
// year's natures (no 1718113...).
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"

#include "generators/common/arquivos/AM/CONV/ConveniosSemContrapartida.h"
#include "generators/common/arquivos/AM/CONV/PrevisoesReceitaConvenio.h"

namespace CONV_2020_ {

// The court's agreement revenues of 2020: the natures that begin with one
// of these.
const QStringList& Prefixos_Receita_Convenio()
{
    static const QStringList prefixos = {
        QStringLiteral("1321001"), QStringLiteral("1321005"), QStringLiteral("171810"), QStringLiteral("172810"),
        QStringLiteral("173810"),  QStringLiteral("174801"),  QStringLiteral("176801"), QStringLiteral("241810"),
        QStringLiteral("242810"),  QStringLiteral("243810"),  QStringLiteral("244801")};
    return prefixos;
}

} // namespace CONV_2020_

std::vector<TTabelaRegistro> CONV_2020_::Tabelas()
{
    const QString c = QStringLiteral("CONV");
    return {Descrever(c, QStringLiteral("10"), Escritores::Registro10_CONV_Sem_Contrapartida()),
            Descrever(c, QStringLiteral("11"), Escritores::Registro11_CONV_Sem_Contrapartida()),
            Descrever(c, QStringLiteral("20"), Escritores::Registro20_CONV_Sem_Contrapartida()),
            Descrever(c, QStringLiteral("30"), Escritores::Registro30_CONV_Fonte_Propria())};
}

void TdmGera2020::GeraAM_CONV()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Escritores::Convenios_CONV_Sem_Contrapartida(*this);
    Escritores::Aditivos_CONV(*this, {}, Escritores::Registro20_CONV_Sem_Contrapartida());
    if (mesAtu == QLatin1String("12"))
        Escritores::Previsoes_Receita_Convenio_CONV(*this, CONV_2020_::Prefixos_Receita_Convenio(),
                                                    Escritores::Fontes_CONV_Sem_Contrapartida(),
                                                    Escritores::Registro30_CONV_Fonte_Propria());
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
