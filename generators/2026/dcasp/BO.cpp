// 5.02 BO: the budget balance. The generator does not compute the statements:
// the accounting module keeps each one, when it is viewed, as one stored
// sheet per record type and kind of statement (BO_REG10_CONSOLIDADO_2026.XML),
// and the statement writers copy those sheets field by field. The frame they
// share is here too.
// Records: 10, 30, 40 and 50 copied column by column (the tables of
// GeraDCASP_BO), registro20 (the balances of earlier exercises, by phase).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"

#include "core/Funcoes.h"
#include "core/TDM.h"

void TdmGERA2026::Carregar_XMLForFiles(const QString& nome, TClientDataSet& cds)
{
    cds.Close();
    cds.setFiltered(false);
    cds.setFilter(QString());
    cds.setIndexFieldNames(QString());
    QString entreAspas = nome;
    entreAspas.replace(QLatin1Char('\''), QStringLiteral("''"));
    CdsAux.setFilter(QStringLiteral("NOMEARQUIVO = '") + entreAspas + QLatin1Char('\''));
    CdsAux.setFiltered(true);
    if (CdsAux.IsEmpty() || !DM)
        return;
    TClientDataSet& store = DM->cdsXML_DB;
    store.Close();
    store.Params().ParamByName(QStringLiteral("NOME")).setAsString(nome);
    store.Open();
    if (!store.IsEmpty())
        cds.setXMLData(store.FieldByName(QStringLiteral("ARQUIVO")).AsBytes(), nome);
    store.Close();
}

QString TdmGERA2026::Valores_Planilha(TClientDataSet& cds, const std::vector<const char*>& colunas)
{
    QString campos;
    for (const char* coluna : colunas)
        campos += Formata_Campo(QStringLiteral("VL"), 14, CamposCds::campo(cds, coluna));
    return campos;
}

void TdmGERA2026::Gravar_Demonstracao(const TDemonstracao& d)
{
    if (!Abrir_Arquivo(d.titulo))
        return;
    Limpar_Filtros();
    // Every sheet of the statement, whatever its year or kind: the list tells
    // a statement never viewed from one viewed for another kind or year.
    Abrir_Consulta(QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO like :PREFIXO"), CdsAux,
                   {{QStringLiteral("PREFIXO"), Variant(d.codigo + QStringLiteral("_REG%"))}});
    // One part per record type: the list holds the sheets of every year and kind.
    Atualizar_Progresso(tela.progParcial, 0, int(d.registros.size()), false);
    if (CdsAux.IsEmpty()) {
        Gravar_Log({d.nome + QStringLiteral(" (TODOS REGISTROS)"), d.descricao, d.resolver, true});
        Atualizar_Progresso(tela.progParcial, -1, -99, false);
    } else {
        for (const TRegistroDemonstracao& r : d.registros) {
            Carregar_XMLForFiles(d.codigo + QStringLiteral("_REG") + r.tipo + QLatin1Char('_') + tipoDCASP
                                     + QLatin1Char('_') + AnoAtu + QStringLiteral(".XML"),
                                 CdsAux1);
            if (!CdsAux1.Active() || CdsAux1.IsEmpty()) {
                Gravar_Log({d.nome + QStringLiteral(" - REGISTRO ") + r.tipo, d.descricao, d.resolver, true});
            } else {
                if (r.preparar)
                    r.preparar();
                CdsAux1.setIndexFieldNames(r.indice);
                for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next())
                    r.linha();
            }
            Atualizar_Progresso(tela.progParcial, 0, 0, true);
            Processar_Mensagens();
            CdsAux1.Close();
        }
    }
    CdsAux1.setIndexFieldNames(QString());
    CdsAux.setFiltered(false);
    CdsAux.setFilter(QString());
    Fechar_Arquivo();
}

namespace BO_ {

using CamposCds::campo;

QString inicio(TClientDataSet& cds)
{
    return Formata_Campo(QStringLiteral("IN"), 2, campo(cds, "TIPO_REGISTRO"))
           + Formata_Campo(QStringLiteral("IN"), 1, campo(cds, "FASE"));
}

// The current row of CdsAux1.
void registro20(TdmGERA2026& dm)
{
    // Phase 2 repeats the total in place of the surplus's balance.
    const QString fase = campo(dm.CdsAux1, "FASE");
    if (fase == QLatin1String("2"))
        dm.Gravar_Linha(inicio(dm.CdsAux1)
                            + dm.Valores_Planilha(dm.CdsAux1, {"VL_TOTAL_SALDO_EXERC_ANT",
                                                               "VL_TOTAL_SALDO_EXERC_ANT"}),
                        true);
    else if (fase == QLatin1String("3"))
        dm.Gravar_Linha(inicio(dm.CdsAux1)
                            + dm.Valores_Planilha(dm.CdsAux1, {"VL_SALDO_EX_ANT_SUPER_FINAN",
                                                               "VL_TOTAL_SALDO_EXERC_ANT"}),
                        true);
}

} // namespace BO_

void TdmGERA2026::GeraDCASP_BO()
{
    const QString indice = QStringLiteral("TIPO_REGISTRO;FASE");
    auto registro = [&](const char* tipo, std::vector<const char*> colunas) {
        return TRegistroDemonstracao{QString::fromLatin1(tipo), indice, [this, colunas] {
                                         Gravar_Linha(BO_::inicio(CdsAux1) + Valores_Planilha(CdsAux1, colunas), true);
                                     }};
    };
    TRegistroDemonstracao saldos{QStringLiteral("20"), indice, [this] { BO_::registro20(*this); }};
    Gravar_Demonstracao(
        {QStringLiteral("5.02 BO – Balanço Orçamentário"),
         QStringLiteral("BO"),
         QStringLiteral("BALANÇO ORÇAMENTÁRIO"),
         QStringLiteral("DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI VISUALIZADO AINDA"),
         QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O "
                        "BALANÇO ORÇAMENTÁRIO"),
         {registro("10", {"VL_REC_TRIBUTARIA",
                          "VL_REC_CONTRIBUICOES",
                          "VL_REC_PATRIMONIAL",
                          "VL_REC_AGROPECUARIA",
                          "VL_REC_INDUSTRIAL",
                          "VL_REC_SERVICOS",
                          "VL_TRANSF_CORRENTES",
                          "VL_OUTRAS_REC_CORRENTES",
                          "VL_OPERACOES_CREDITO",
                          "VL_ALIENACAO_BENS",
                          "VL_AMORTIZA_EMPRESTIMO",
                          "VL_TRANSF_CAPITAL",
                          "VL_OUTRAS_REC_CAPITAL",
                          "VL_RECUR_ARRECA_EXERC_ANT",
                          "VL_OPC_REFINA_INTER_MOBIL",
                          "VL_OPC_REFINA_INTER_CONTR",
                          "VL_OPC_REFINA_EXTER_MOBIL",
                          "VL_OPC_REFINA_EXTER_CONTR",
                          "VL_DEFICIT",
                          "VL_TOTAL_QUADRO_RECEITA"}),
          saldos,
          registro("30", {"VL_PESSOAL_ENCAR_SOCIAIS", "VL_JUROS_ENCAR_DIVIDAS", "VL_OUTRAS_DESP_CORRENTES",
                          "VL_INVESTIMENTOS", "VL_INVER_FINANCEIRA", "VL_AMORTIZA_DIVIDA", "VL_RESERVA_CONTINGENCIA",
                          "VL_RESERVA_RPPS", "VL_AMORT_DIVIDA_INTER_MOBIL", "VL_AMORT_DIVIDA_INTER_CONTRAT",
                          "VL_AMORT_DIVIDA_EXTER_MOBIL", "VL_AMORT_DIVIDA_EXTER_CONTRAT", "VL_SUPERAVIT",
                          "VL_TOTAL_QUADRO_DESPESA"}),
          registro("40", {"VL_RPNP_PESSOAL_ENCAR_SOCIAIS", "VL_RPNP_JUROS_ENCAR_DIVIDAS",
                          "VL_RPNP_OUTRAS_DESP_CORRENTES", "VL_RPNP_INVESTIMENTOS", "VL_RPNP_INVER_FINANCEIRA",
                          "VL_RPNP_AMORTIZA_DIVIDA", "VL_TOTAL_EXECU_RPNP"}),
          registro("50", {"VL_RPP_PESSOAL_ENCAR_SOCIAIS", "VL_RPP_JUROS_ENCAR_DIVIDAS", "VL_RPP_OUTRAS_DESP_CORRENTES",
                          "VL_RPP_INVESTIMENTOS", "VL_RPP_INVER_FINANCEIRA", "VL_RPP_AMORTIZA_DIVIDA",
                          "VL_TOTAL_EXECU_RPP"})}});
}
