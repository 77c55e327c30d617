// 5.29 PARPPS: in December, the pension fund's actuarial projection of the
// budget-guidelines law: past exercises (record 10), then projected ones
// (record 20).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace PARPPS_ {

using CamposCds::campo;

using CamposCds::valor;

} // namespace PARPPS_

void TdmGERA2026::GeraAM_PARPPS()
{
    using PARPPS_::campo;
    using PARPPS_::valor;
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
        for (const char* registro : {"10", "20"}) {
            const bool passado = registro[0] == '1';
            Abrir_Consulta(consulta(passado ? "p.exer < p.ano" : "p.exer >= p.ano"), CdsAux, entidade);
            Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
            const QString tipo = QString::fromLatin1(registro);
            while (!CdsAux.Eof()) {
                const QString plano = campo(CdsAux, "TIPOPLANO");
                const QString exercicio = campo(CdsAux, "EXER");
                if (plano.trimmed().isEmpty())
                    Gravar_Log({QStringLiteral("(") + tipo + QStringLiteral(") TIPO DO PLANO"),
                                QStringLiteral("NÃO INFORMADO."), QString(), false});
                if (exercicio.trimmed().isEmpty())
                    Gravar_Log({QStringLiteral("(") + tipo + QStringLiteral(") EXERCÍCIO"),
                                QStringLiteral("NÃO INFORMADO."), QString(), false});
                QString linha = Formata_Campo(QStringLiteral("TF"), 2, tipo)
                                + Formata_Campo(QStringLiteral("ST"), 2, CodigoSicom)
                                + Formata_Campo(QStringLiteral("ST"), 1, plano)
                                + Formata_Campo(QStringLiteral("ST"), 4, exercicio);
                linha += passado ? Formata_Campo(QStringLiteral("VL"), 14, valor(CdsAux, "RPPRE"))
                                 : Formata_Campo(QStringLiteral("ST"), 8, QString());
                linha += Formata_Campo(QStringLiteral("VL"), 14, valor(CdsAux, "REPRE"))
                         + Formata_Campo(QStringLiteral("VL"), 14, valor(CdsAux, "DEPRE"));
                Gravar_Linha(linha, true);
                ++Contador;
                Proximo_Registro();
            }
        }
    }
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
