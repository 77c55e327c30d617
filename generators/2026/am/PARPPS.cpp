// 5.29 PARPPS: in December, the pension fund's actuarial projection of the
// budget-guidelines law: past exercises (record 10), then projected ones
// (record 20).
// Records: registro10 (a past exercise), registro20 (a projected one).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace PARPPS_ {

using CamposCds::campo;

using CamposCds::valor;

// The plan and exercise of the current row of CdsAux, which both records
// open with, their checks logged first.
QString planoExercicio(TdmGERA2026& dm, const QString& tipo)
{
    const QString plano = campo(dm.CdsAux, "TIPOPLANO");
    const QString exercicio = campo(dm.CdsAux, "EXER");
    if (plano.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(") + tipo + QStringLiteral(") TIPO DO PLANO"), QStringLiteral("NÃO INFORMADO."),
                       QString(), false});
    if (exercicio.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(") + tipo + QStringLiteral(") EXERCÍCIO"), QStringLiteral("NÃO INFORMADO."),
                       QString(), false});
    return Formata_Campo(QStringLiteral("TF"), 2, tipo) + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
           + Formata_Campo(QStringLiteral("ST"), 1, plano) + Formata_Campo(QStringLiteral("ST"), 4, exercicio);
}

// A past exercise carries its revenue.
void registro10(TdmGERA2026& dm)
{
    dm.Gravar_Linha(planoExercicio(dm, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "RPPRE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "REPRE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "DEPRE")),
                    true);
}

// A projected one leaves the revenue blank.
void registro20(TdmGERA2026& dm)
{
    dm.Gravar_Linha(planoExercicio(dm, QStringLiteral("20")) + Formata_Campo(QStringLiteral("ST"), 8, QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "REPRE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux, "DEPRE")),
                    true);
}

} // namespace PARPPS_

void TdmGERA2026::GeraAM_PARPPS()
{
    if (!Abrir_Arquivo(QStringLiteral("5.29 PARPPS - Projeção Atuarial do RPPS")))
        return;
    Contador = 0;
    if (tipoOrgao == QLatin1String("05") && mesAtu == QLatin1String("12")) {
        // The projection of the run's entity and client base only.
        const auto consulta = [this](const char* exercicios) {
            return QStringLiteral("SELECT CASE p.tipo WHEN 'P' THEN '1' WHEN 'F' THEN '2' END AS tipoplano, "
                                  "p.exer, p.rppre, p.repre, p.depre FROM ldo_projecao p WHERE ")
                   + QString::fromLatin1(exercicios) + QStringLiteral(" AND p.empresa = :EMPRESA")
                   + SQL_Da_Base(QStringLiteral("p"));
        };
        const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
        const auto porExercicios = [&](const char* exercicios, void (*registro)(TdmGERA2026&)) {
            Abrir_Consulta(consulta(exercicios), CdsAux, entidade);
            Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
            while (!CdsAux.Eof()) {
                registro(*this);
                ++Contador;
                Proximo_Registro();
            }
        };
        porExercicios("p.exer < p.ano", PARPPS_::registro10);
        porExercicios("p.exer >= p.ano", PARPPS_::registro20);
    }
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
