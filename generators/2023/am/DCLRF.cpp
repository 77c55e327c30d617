// 5.42 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20), the
// month's publications of the budget execution (30) and fiscal management
// (40) reports and the personnel expenses not executed in the budget (50),
// all from the documents the LRF windows keep.
// Unlike 2024: record 50, the month's personnel expenses not executed in the
// budget, after the publications.
// Records: registro50.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"
#include "generators/common/modulo/CamposCds.h"

#include <QStringList>

namespace DCLRF_2023_ {

using CamposCds::campo;

const QString kModulo = QStringLiteral("VORTA");

// The natures the court takes: personnel (3.1) but for 3.1.73, 3.1.75 and
// 3.1.95, and the outsourced labour of six natures.
bool naturezaValida(const QString& natureza)
{
    static const QStringList outras = {QStringLiteral("335034"), QStringLiteral("339034"), QStringLiteral("339234"),
                                       QStringLiteral("339334"), QStringLiteral("339434"), QStringLiteral("339634")};
    static const QStringList fora = {QStringLiteral("3173"), QStringLiteral("3175"), QStringLiteral("3195")};
    if (natureza.size() != 6)
        return false;
    return outras.contains(natureza) || (natureza.startsWith(QLatin1String("31")) && !fora.contains(natureza.left(4)));
}

void falta(TModuloGerador& dm, const char* legenda, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({QString::fromUtf8(legenda), descricao, resolver, false});
}

// A personnel expense not executed in the budget: the current row of
// `despesas`, its nature and justification checked.
void registro50(TModuloGerador& dm, TClientDataSet& despesas)
{
    const char* legendaNatureza =
        "(50) NATUREZA DA DESPESA CORRESPONDENTE A DESPESA DE PESSOAL NÃO EXECUTADA ORÇAMENTARIAMENTE";
    const QString informar = QStringLiteral("INFORMAR EM MÓDULO ") + kModulo
                             + QStringLiteral(" >> DADOS LRF >> DADOS COMPLEMENTARES");
    const QString verificar = QStringLiteral("VERIFICAR EM MÓDULO ") + kModulo
                              + QStringLiteral(" >> DADOS LRF >> DADOS COMPLEMENTARES");
    const QString natureza = campo(despesas, "naturezaDespesa");
    const QString limpa = natureza.trimmed();
    if (limpa.isEmpty())
        falta(dm, legendaNatureza, QStringLiteral("NÃO INFORMADO."), informar);
    else if (limpa.size() != 6)
        falta(dm, legendaNatureza, QStringLiteral("FORMATO INVÁLIDO (VÁLIDO: 6 DÍGITOS)"), verificar);
    else if (!naturezaValida(limpa))
        falta(dm, legendaNatureza, QStringLiteral("NATUREZA INVÁLIDA"),
              verificar
                  + QStringLiteral(" (NATUREZAS VÁLIDAS: INICIADAS EM 3.1 (EXCETO 3.1.73; 3.1.75; 3.1.95) E AS "
                                   "NATUREZAS: '3.3.50.34', '3.3.90.34', '3.3.92.34', '3.3.93.34', '3.3.94.34', "
                                   "'3.3.96.34'"));
    const QString justificativa = campo(despesas, "justificativa");
    if (justificativa.trimmed().isEmpty())
        falta(dm, "(50) JUSTIFICATIVA", QStringLiteral("NÃO INFORMADO."), informar);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("50"))
                        + Formata_Campo(QStringLiteral("IN"), 6, natureza)
                        + Formata_Campo(QStringLiteral("VL"), 14, DadosLRF::Valor(despesas, "valorDespesa"))
                        + Formata_Campo(QStringLiteral("ST"), 500, justificativa),
                    true);
}

std::vector<TTabelaRegistro> Tabelas()
{
    return DadosLRF::Descrever(DadosLRF::Tabelas_Com_Alienacao());
}

} // namespace DCLRF_2023_

void TdmGera2023::GeraAM_DCLRF()
{
    if (!Abrir_Arquivo())
        return;
    DadosLRF::Gravar_Registros(*this, {.modulo = DCLRF_2023_::kModulo,
                                       .tabelas = DadosLRF::Tabelas_Com_Alienacao(),
                                       .avisaSemPublicacoes = false});
    TClientDataSet despesas;
    if ((tipoOrgao == QLatin1String("02") || tipoOrgao == QLatin1String("01"))
        && DadosLRF::Carregar(despesas, "DADOSLRF_DESP_NAO_EXECUTADAS.XML")) {
        // The month is two digits, never outside input: safe in the filter text.
        DadosLRF::Do_Mes(despesas, "mesReferencia", mesAtu.left(2));
        Atualizar_Progresso(tela.progParcial, -99, despesas.RecordCount(), false);
        for (; !despesas.Eof(); despesas.Next()) {
            DCLRF_2023_::registro50(*this, despesas);
            ++Contador;
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
            Processar_Mensagens();
        }
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Limpar_Filtros();
    Fechar_Arquivo();
}
