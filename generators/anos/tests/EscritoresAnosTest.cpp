// The writers the layout years share, proven alike year by year. Each row of
// the table is one fixture month of one court file and the years whose
// modules must write it alike, newest first. The month runs on the fixtures
// of the row's first year through the module of every year of the row: the
// first year's file and log rows must be its golden files, every other
// year's the first's, byte for byte.
//
// A writer lives in generators/common/arquivos/ only while a row names
// every year that calls it: the second test reads which years include each
// shared writer's header and refuses a writer that no row proves in all of
// them. A year that diverges leaves the row and gets its own copy again.
// A year joins a row by being added to its list (and to Anos.h once).
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <vector>
#include <gtest/gtest.h>

namespace EscritoresAnosTest_ {

struct Linha {
    TCasoMes caso;
    std::vector<const char*> anos;
};

// A December case of the accounting statements of the kind chosen, with the
// previous exercise's rows of `anterior` when given.
constexpr TCasoMes Demonstracao(const char* arquivo, const char* caso, const char* tipo,
                                const char* anterior = nullptr)
{
    return {.pacote = "DCASP", .arquivo = arquivo, .caso = caso, .mes = "12", .anterior = anterior,
            .tipoDCASP = tipo};
}

const std::vector<Linha> kLinhas = {
    // The identification of every package: a title and a table of checks
    // per year (the statements' one needs the window's kind of statements).
    {{"AM", "IDE", "dois_cadcli", "05"}, {"2026"}},
    {{"AM", "IDE", "sem_cnpj_prefeitura", "05"}, {"2026"}},
    {{"IP", "IDE", "conta_unica"}, {"2026", "2025", "2024"}},
    {{"IP", "IDE", "camara", "01", 2, "01"}, {"2026", "2025", "2024"}},
    {{"AIP", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AIP", "IDE", "camara", "05", 2, "01"}, {"2026", "2025", "2024"}},
    {{"BALANCETE", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"BALANCETE", "IDE", "sem_cnpj_municipio", "05"}, {"2026", "2025"}},
    {{"EDITAL", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026"}},
    {{"OBRA", "IDE", "sem_cnpj_camara", "05", 2, "01"}, {"2026", "2025", "2024"}},
    {{"OBRA", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"BASICO", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026"}},
    // The procurement responsibles of the publication package: the phases and
    // commission members of the submission's processes, the missing ones, a
    // selection without sessions.
    {{"EDITAL", "RESPLIC", "comissao", "05"}, {"2026", "2025"}},
    {{"EDITAL", "RESPLIC", "sem_sessoes", "05"}, {"2026", "2025"}},
    // The consortia: their transfers and accountability, December's balances,
    // a month without them, another client base's rows left out.
    {{"AM", "CONSOR", "mes_nao_dezembro", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CONSOR", "dezembro", "12"}, {"2026", "2025"}},
    {{"AM", "CONSOR", "sem_consorcio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CONSOR", "outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AM", "CONSOR", "dezembro_outra_base", "12", 1, "02", 1}, {"2026", "2025"}},
    // The fiscal-responsibility and planning files: December's credit
    // operations of the run's base and another month, the pension fund's
    // projection in December and outside it, a city hall's.
    {{"AM", "PROC", "dezembro", "12", 1, "02", 1}, {"2026", "2025"}},
    {{"AM", "PROC", "mes_nao_dezembro", "11"}, {"2026", "2025"}},
    {{"AM", "PROC", "dezembro_sem_operacao", "12"}, {"2026", "2025"}},
    {{"AM", "PARPPS", "dezembro", "12", 3, "05", 1}, {"2026", "2025", "2024"}},
    {{"AM", "PARPPS", "novembro", "11", 3, "05"}, {"2026", "2025", "2024"}},
    {{"AM", "PARPPS", "prefeitura", "12"}, {"2026", "2025", "2024"}},
    // The disbursement schedule: groups left out, none at all, no budget.
    {{"AM", "CRONEM", "maio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CRONEM", "todos_omitidos", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CRONEM", "sem_orcamento", "05"}, {"2026", "2025", "2024"}},
    // The city hall's goals achieved in December; another month; the chamber.
    {{"AM", "METAREAL", "dezembro", "12"}, {"2025", "2024"}},
    {{"AM", "METAREAL", "novembro", "11"}, {"2025", "2024"}},
    {{"AM", "METAREAL", "camara", "12", 2, "01"}, {"2025", "2024"}},
    // The payables inscribed in December with their sources and the cash per
    // source, another month, no document for a city hall and a chamber.
    {{"AM", "IDERP", "dezembro_sem_largura", "12"}, {"2026", "2025"}},
    // (2024 keeps a commitment's date in its key, sends one without kind or
    // availability without its sources and leaves group 704 out of the cash:
    // its own golden case; here none of these arises.)
    {{"AM", "IDERP", "dezembro_com_marcas", "12"}, {"2026", "2025", "2024"}},
    {{"AM", "IDERP", "maio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "IDERP", "sem_documento", "12"}, {"2026", "2025", "2024"}},
    {{"AM", "IDERP", "sem_documento_camara", "12", 1, "01"}, {"2026", "2025", "2024"}},
    // The special audits, always empty.
    {{"AM", "TCE", "maio", "05"}, {"2026", "2025", "2024"}},
    // The pension fund's statement: every record type of the month, another
    // month, January's headers, the documents missing, unreadable or of
    // another entity, a detail without code, a city hall's.
    {{"AM", "DIPR", "maio", "05", 3, "05"}, {"2026", "2025", "2024"}},
    {{"AM", "DIPR", "julho", "07", 3, "05"}, {"2026", "2025", "2024"}},
    {{"AM", "DIPR", "janeiro", "01", 3, "05"}, {"2026", "2025", "2024"}},
    {{"AM", "DIPR", "sem_documento", "05", 3, "05"}, {"2026", "2025", "2024"}},
    {{"AM", "DIPR", "sem_cabecalho_proprio", "05", 3, "05"}, {"2026", "2025", "2024"}},
    {{"AM", "DIPR", "documento_ilegivel", "05", 3, "05"}, {"2026", "2025", "2024"}},
    {{"AM", "DIPR", "sem_codigo", "05", 3, "05"}, {"2026", "2025"}},
    {{"AM", "DIPR", "prefeitura", "05"}, {"2026", "2025", "2024"}},
    // The considerations of the month's package, and none.
    {{"AM", "CONSID", "maio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CONSID", "sem_consideracao", "05"}, {"2026", "2025", "2024"}},
    // Memo bytes in UTF-8: a whole text read as such, a mixed one without
    // the C1 controls its CP1252 reading brings, alike in both code pages.
    {{"AM", "CONSID", "texto_utf8", "05"}, {"2026", "2025", "2024"}},
    // The considerations of the month's trial balance.
    {{"BALANCETE", "CONSID", "marco", "03"}, {"2026", "2025", "2024"}},
    // The funds file, "99;" alone, with or without an entity of code 0.
    {{"BALANCETE", "FUNDOS", "sem_fundos", "05"}, {"2025", "2024"}},
    {{"BALANCETE", "FUNDOS", "entidade_zero", "05"}, {"2025", "2024"}},
    // The procurement package's considerations: every process type, another
    // entity's process, one unknown; a process of the year before.
    {{"EDITAL", "CONSID", "processos", "05"}, {"2026", "2025"}},
    {{"EDITAL", "CONSID", "processo_anterior", "05", 1, "02", -1, 0, 0, "processo_anterior_2025.sql"},
     {"2026", "2025"}},
    // The files always sent empty.
    {{"AM", "OBELAC", "sempre_vazio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "AOB", "sempre_vazio", "05"}, {"2026", "2025", "2024"}},
    // The agreements received: grantors, amendments, December's forecasts;
    // the grantor by its key, on a database of two client bases, beside
    // another entity's agreement of the same code.
    {{"AM", "CONV", "maio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CONV", "concedentes", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AM", "CONV", "dezembro", "12"}, {"2026", "2025", "2024"}},
    {{"AM", "CONV", "sem_convenio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CONV", "sem_dados", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CONV", "termo_curto", "05"}, {"2026", "2025", "2024"}},
    // The bank reconciliation: both balances and every kind of open item;
    // every item with its document's number (2024 sends no entry's number
    // in place of a missing one: its own golden case).
    {{"AM", "CONCIBANC", "pendencias", "05"}, {"2026", "2025"}},
    {{"AM", "CONCIBANC", "com_numeros", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CONCIBANC", "sem_conta_bancaria", "05"}, {"2026", "2025", "2024"}},
    // The revenue estimate's updates, the revenue reversals and the laws
    // that alter the budget.
    {{"AM", "PAREC", "reducao", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "PAREC", "duas_deducoes", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "PAREC", "codigo_receita_fora_do_padrao", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "ARC", "estorno_e_deducao", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "ARC", "repasse_sem_exercicio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "ARC", "sem_estorno", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "LAO", "leis_do_mes", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "LAO", "lei_sem_numero", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "LAO", "camara", "05", 2}, {"2026", "2025", "2024"}},
    // The revenue collected: a revenue and a deduction with their sources,
    // a deduction without code, the documents a source must carry, another
    // client base's rows, a month without revenue.
    {{"AM", "REC", "receita_e_deducao", "05"}, {"2026", "2024"}},
    {{"AM", "REC", "deducao_sem_codigo", "05"}, {"2026", "2024"}},
    {{"AM", "REC", "documentos_obrigatorios", "05"}, {"2026", "2024"}},
    {{"AM", "REC", "outra_base", "05", 1, "02", 1}, {"2026", "2024"}},
    {{"AM", "REC", "sem_receita", "05"}, {"2026", "2024"}},
    // The extra-budget payments annulled.
    {{"AM", "AEX", "anulacao", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "AEX", "sem_anulacao", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "AEX", "outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    // The payment orders annulled and the advances returned.
    {{"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4}, {"2026", "2025"}},
    {{"AM", "AOP", "sem_anulacao", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "AOP", "devolucao_e_divergencia", "05", 1, "02", -1, 6, 4}, {"2026", "2025"}},
    {{"AM", "AOP", "outra_base", "05", 1, "02", 1, 6, 4}, {"2026", "2025"}},
    {{"AM", "AOP", "conta_outra_base", "05", 1, "02", 1, 6, 4}, {"2026", "2025"}},
    {{"AM", "AOP", "restos", "05", 1, "02", -1, 6, 4}, {"2026", "2025", "2024"}},
    // The typographic marks of a justification through the fixed table of
    // the ISO-8859-1 years (2024 writes their CP1252 bytes: its own golden).
    {{"AM", "AOP", "justificativa_tipografica", "05", 1, "02", -1, 6, 4}, {"2026", "2025"}},
    // The cash, the commitments' annulments, the unpaid commitments of
    // earlier years and the liquidations.
    {{"AM", "CAIXA", "movimentos", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CAIXA", "sem_caixa", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CAIXA", "caixa_zerada", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CAIXA", "janeiro", "01"}, {"2026", "2025", "2024"}},
    {{"AM", "CAIXA", "conta_outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AM", "CAIXA", "detalhe_sem_fonte", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CUTE", "maio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "ANL", "anulacao_parcial", "05", 1, "02", -1, 6}, {"2026", "2025", "2024"}},
    {{"AM", "ANL", "duas_anulacoes", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "ANL", "outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AM", "ANL", "sem_anulacao", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "RSP", "janeiro", "01", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AM", "RSP", "janeiro_sem_restos", "01"}, {"2026", "2025", "2024"}},
    {{"AM", "RSP", "janeiro_base_nao_gravada", "01", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AM", "RSP", "cancelamentos", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "RSP", "cancelamento_fora_da_tabela", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "LQD", "liquidacoes_do_mes", "05"}, {"2026", "2025"}},
    {{"AM", "LQD", "responsavel_por_periodo", "05", 1, "02", -1, 6, 6}, {"2026", "2025"}},
    {{"AM", "LQD", "sem_liquidacao", "05"}, {"2026", "2025", "2024"}},
    // (2024 also logs a liquidator's CPF that no natural person has: its own
    // golden case; here the liquidator is one.)
    {{"AM", "LQD", "resto_sem_base", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AM", "ALQ", "anulacoes_do_mes", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "ALQ", "adiantamento_devolvido", "05", 1, "02", -1, 6, 6}, {"2026", "2025", "2024"}},
    {{"AM", "ALQ", "sem_anulacao", "05"}, {"2026", "2025", "2024"}},
    // The planning instruments the years share: the single account's law
    // missing, a type held twice, the bodies with and without code or
    // manager, the budget law with and without parameters, the units, the
    // revenue and its deductions, the fiscal goals with and without a pension
    // fund, the risks and the collection targets.
    {{"IP", "IDE", "conta_unica_sem_lei"}, {"2026", "2025", "2024"}},
    {{"IP", "IDE", "tipo_duplicado"}, {"2026", "2025"}},
    // (2024 gives an entity type outside its table, 11 and 10 included, the
    // body type "08" without a log row: its own golden case.)
    {{"IP", "ORGAO", "entidades"}, {"2026", "2025"}},
    {{"IP", "ORGAO", "sem_codigo"}, {"2026", "2025", "2024"}},
    {{"IP", "ORGAO", "sem_cpf"}, {"2026", "2025", "2024"}},
    {{"IP", "LOA", "parametros"}, {"2026", "2025", "2024"}},
    {{"IP", "LOA", "sem_lei"}, {"2026", "2025", "2024"}},
    {{"IP", "LOA", "sem_data"}, {"2026", "2025", "2024"}},
    {{"IP", "LOA", "sem_publicacao"}, {"2026", "2025", "2024"}},
    {{"IP", "LOA", "sem_parametros"}, {"2026", "2025", "2024"}},
    {{"IP", "UOC", "unidades"}, {"2026", "2025", "2024"}},
    {{"IP", "UOC", "sem_nome"}, {"2026", "2025", "2024"}},
    {{"IP", "UOC", "vazio"}, {"2026", "2025", "2024"}},
    {{"IP", "REC", "orcamento"}, {"2026", "2025", "2024"}},
    {{"IP", "REC", "vazio"}, {"2026", "2025", "2024"}},
    {{"IP", "REC", "codigo_fora_padrao"}, {"2026", "2025", "2024"}},
    {{"IP", "MTFIS", "sem_rpps"}, {"2026", "2025", "2024"}},
    {{"IP", "MTFIS", "com_rpps"}, {"2026", "2025", "2024"}},
    // (2024 reads a risk without description and tests the amounts before
    // rounding them: its own golden cases.)
    {{"IP", "RFIS", "riscos"}, {"2026", "2025"}},
    {{"IP", "RFIS", "sem_riscos"}, {"2026", "2025"}},
    {{"IP", "RFIS", "providencia_sem_descricao"}, {"2026", "2025", "2024"}},
    {{"IP", "MTBIARREC", "previsao"}, {"2026", "2025", "2024"}},
    {{"IP", "MTBIARREC", "sem_previsao"}, {"2026", "2025", "2024"}},
    // The planning considerations of the exercise, none, a long text.
    {{"IP", "CONSID", "planejamento"}, {"2026", "2025", "2024"}},
    {{"IP", "CONSID", "sem_documento"}, {"2026", "2025", "2024"}},
    {{"IP", "CONSID", "texto_longo"}, {"2026", "2025", "2024"}},
    // The program inclusions: the month's laws and none, the units
    // registered in the month, the single treasury account with and without
    // its law, the package's considerations.
    {{"AIP", "INCPRO", "leis_do_mes", "03"}, {"2026", "2025", "2024"}},
    {{"AIP", "INCPRO", "mes_sem_leis", "05"}, {"2026", "2025", "2024"}},
    {{"AIP", "IUOC", "unidades_do_mes", "03"}, {"2026", "2025", "2024"}},
    {{"AIP", "IUOC", "mes_sem_unidades", "05"}, {"2026", "2025", "2024"}},
    {{"AIP", "INCUTE", "conta_unica", "03"}, {"2026", "2025", "2024"}},
    {{"AIP", "INCUTE", "sem_lei", "03"}, {"2026", "2025", "2024"}},
    {{"AIP", "INCUTE", "sem_data", "03"}, {"2026", "2025", "2024"}},
    {{"AIP", "INCUTE", "sem_conta_unica", "03"}, {"2026", "2025", "2024"}},
    {{"AIP", "CONSID", "inclusoes"}, {"2026", "2025", "2024"}},
    // The files of the planning instruments and inclusions whose older years
    // read the plan module's own tables: the plan's and guidelines' laws, a
    // unit's name of blanks, the budget's lines renumbered, the programs and
    // the actions with their goals, the actions the month's laws included.
    {{"IP", "LPP", "duas_leis"}, {"2025", "2024"}},
    {{"IP", "LPP", "sem_lei"}, {"2025", "2024"}},
    {{"IP", "LPP", "sem_data"}, {"2025", "2024"}},
    {{"IP", "LPP", "sem_publicacao"}, {"2025", "2024"}},
    {{"IP", "LDO", "lei_diretrizes"}, {"2025", "2024"}},
    {{"IP", "LDO", "sem_lei"}, {"2025", "2024"}},
    {{"IP", "LDO", "sem_data"}, {"2025", "2024"}},
    {{"IP", "LDO", "sem_publicacao"}, {"2025", "2024"}},
    {{"IP", "UOC", "nome_em_branco"}, {"2025", "2024"}},
    {{"IP", "DSP", "orcamento"}, {"2025", "2024"}},
    {{"IP", "DSP", "fonte_invalida"}, {"2025", "2024"}},
    {{"IP", "DSP", "funcional_fora_padrao"}, {"2025", "2024"}},
    {{"IP", "PRO", "programas"}, {"2025", "2024"}},
    {{"IP", "PRO", "sem_nome_objetivo"}, {"2025", "2024"}},
    {{"IP", "PRO", "vazio"}, {"2025", "2024"}},
    {{"IP", "AMP", "acoes_metas"}, {"2025", "2024"}},
    {{"IP", "AMP", "sem_nome"}, {"2025", "2024"}},
    {{"IP", "AMP", "vazio"}, {"2025", "2024"}},
    {{"AIP", "INCAMP", "leis_do_mes", "03"}, {"2025", "2024"}},
    {{"AIP", "INCAMP", "mes_sem_leis", "05"}, {"2025", "2024"}},
    // The accounting statements: the identification (two client records, the
    // chamber's isolated run, no CNPJ); the statements copied from their
    // sheets: every record type, the isolated kind, a record type or the
    // whole statement missing, sheets of another kind or year. BF's record
    // 10 reads a column each year names its own way: only its missing
    // statement is alike.
    {{.pacote = "DCASP", .arquivo = "IDE", .caso = "dois_cadcli", .mes = "12", .base = 1, .tipoDCASP = "CONSOLIDADO"},
     {"2026", "2025"}},
    {{.pacote = "DCASP", .arquivo = "IDE", .caso = "isolado_camara", .mes = "12", .entidade = 2, .tipoOrgao = "01",
      .tipoDCASP = "ISOLADO"},
     {"2026", "2025"}},
    {Demonstracao("IDE", "sem_cnpj", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BO", "completo", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BO", "isolado", "ISOLADO"), {"2026", "2025"}},
    {Demonstracao("BO", "sem_registro_50", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BO", "outro_tipo_ou_ano", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BO", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BF", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BP", "completo", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BP", "isolado_sem_fontes", "ISOLADO"), {"2026", "2025"}},
    {Demonstracao("BP", "sem_registro_70", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BP", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DVP", "completo", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DVP", "isolado_sem_registro_30", "ISOLADO"), {"2026", "2025"}},
    {Demonstracao("DVP", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DFC", "completo", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DFC", "sem_registro_100", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DFC", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    // (2024 ends the statements without the last line's end and logs no
    // missing sheet: its own golden cases.)
    // The payables paid without cash availability: the previous exercise's
    // inscription with and without TCE_RESTOS, no previous database, no
    // inscription document, an isolated run.
    {Demonstracao("RPSD", "consolidado", "CONSOLIDADO", "consolidado_2025.sql"), {"2026", "2025", "2024"}},
    {Demonstracao("RPSD", "sem_restos", "CONSOLIDADO", "consolidado_2025.sql"), {"2026", "2025", "2024"}},
    {Demonstracao("RPSD", "sem_base_anterior", "CONSOLIDADO"), {"2026", "2025", "2024"}},
    {Demonstracao("RPSD", "sem_iderp", "CONSOLIDADO", "sem_iderp_2025.sql"), {"2026", "2025", "2024"}},
    {Demonstracao("RPSD", "isolado", "ISOLADO"), {"2026", "2025", "2024"}},
    // The basic registration's items: new and altered ones of a submission,
    // an item without unit, rows of other months, one code twice, a long unit.
    // The works contracts of every entity but a consortium: a consortium's
    // "99;", a month without contracts, one with only a low-value
    // dispensation (the city hall's month needs the window's procurement
    // unit: the 2025 golden cases have it).
    {{"OBRA", "EXEOBRAS", "consorcio", "05"}, {"2026", "2025"}},
    {{"OBRA", "EXEOBRAS", "mes_sem_contratos", "06"}, {"2026", "2025"}},
    {{"OBRA", "EXEOBRAS", "so_baixo_valor", "05"}, {"2026", "2025"}},
    // The opening file's records 10 and the works documents on submission 30:
    // works of three funding sources, a process of two works.
    {{.pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "origem_obra", .mes = "05", .remessa = "30",
      .linkEdital = "https://abadia.mg.gov.br/licitacoes"},
     {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "sequencia", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "sem_unidade", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "fora_do_mes", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "mesmo_codigo", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "sigla_longa", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
};

struct EscritoresAnos : ::testing::TestWithParam<Linha> {};

TEST_P(EscritoresAnos, EveryYearOfTheRowWritesTheFirstYearsGoldenFile)
{
    const Linha& l = GetParam();
    ASSERT_FALSE(l.anos.empty());
    const TAnoTeste* primeiro = Anos::Ano(QString::fromLatin1(l.anos[0]));
    ASSERT_TRUE(primeiro) << l.anos[0] << " is not in Anos.h";
    const ExecucaoAno::TSaida esperada = ExecucaoAno::Executa(*primeiro, l.caso);
    ExecucaoAno::Confere_Golden(*primeiro, l.caso, esperada);
    if (::testing::Test::HasFatalFailure())
        return;
    for (size_t i = 1; i < l.anos.size(); ++i) {
        const TAnoTeste* ano = Anos::Ano(QString::fromLatin1(l.anos[i]));
        ASSERT_TRUE(ano) << l.anos[i] << " is not in Anos.h";
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*ano, *primeiro, l.caso);
        EXPECT_TRUE(s.existe) << l.anos[i] << " wrote no " << l.caso.arquivo;
        // "golden" in the messages is the first year's output.
        const QString arquivo = GoldenFile::Differences(esperada.arquivo, s.arquivo);
        EXPECT_TRUE(arquivo.isEmpty()) << l.anos[i] << " against " << l.anos[0] << ": " << arquivo.toStdString();
        const QString log = GoldenFile::Differences(esperada.log, s.log);
        EXPECT_TRUE(log.isEmpty()) << l.anos[i] << " against " << l.anos[0] << ", log rows: " << log.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Escritores, EscritoresAnos, ::testing::ValuesIn(kLinhas), [](const auto& info) {
    const TCasoMes& c = info.param.caso;
    return std::string(c.pacote) + "_" + c.arquivo + "_" + c.caso;
});

// The shared writers and the years that include them: a writer's header
// below generators/common/arquivos/ is named after its court file, in a
// folder of that name under its package's folder ("AM/OBELAC/OBELAC.h"); a
// year is a folder generators/<four digits>/, its tests left out. A file of
// generators/common outside the writers, its tests and test kit that
// includes one is in `falhas`: a year that calls a shared writer includes
// it itself, so that this scan sees it.
struct Usos {
    std::map<QString, std::set<QString>> anos;
    QStringList falhas;
};

Usos Le_Usos(const QString& raiz)
{
    static const QRegularExpression inclui(
        QStringLiteral(R"(^\s*#\s*include\s*"generators/common/arquivos/((?:[A-Z]+/)?([A-Z0-9]+))/\2\.h")"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression pastaAno(QStringLiteral("^[0-9]{4}$"));
    const QDir geradores(raiz + QStringLiteral("/generators"));
    Usos u;
    const auto le = [&](const QString& pasta, const std::function<void(const QString&, const QString&)>& uso) {
        QDirIterator it(pasta, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString arquivo = it.next();
            QFile f(arquivo);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            for (auto m = inclui.globalMatch(texto); m.hasNext();)
                uso(geradores.relativeFilePath(arquivo), m.next().captured(1));
        }
    };
    for (const QString& ano : geradores.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!pastaAno.match(ano).hasMatch())
            continue;
        le(geradores.filePath(ano), [&](const QString& arquivo, const QString& escritor) {
            if (!arquivo.startsWith(ano + QStringLiteral("/tests/")))
                u.anos[escritor].insert(ano);
        });
    }
    le(geradores.filePath(QStringLiteral("common")), [&](const QString& arquivo, const QString&) {
        for (const char* propria : {"common/arquivos/", "common/tests/", "common/testkit/"})
            if (arquivo.startsWith(QLatin1String(propria)))
                return;
        if (!u.falhas.contains(arquivo))
            u.falhas << arquivo;
    });
    return u;
}

// The shared writers that no row names with every year that includes them.
QStringList Sem_Prova(const std::map<QString, std::set<QString>>& usos, const std::vector<Linha>& linhas)
{
    QStringList sem;
    for (const auto& [escritor, anos] : usos) {
        const QStringList partes = escritor.split(QLatin1Char('/'));
        const bool provado = std::any_of(linhas.begin(), linhas.end(), [&](const Linha& l) {
            if (partes.last() != QLatin1String(l.caso.arquivo)
                || (partes.size() > 1 && partes.first() != QLatin1String(l.caso.pacote)))
                return false;
            return std::all_of(anos.begin(), anos.end(), [&](const QString& a) {
                return std::any_of(l.anos.begin(), l.anos.end(), [&](const char* b) { return a == QLatin1String(b); });
            });
        });
        if (!provado)
            sem << escritor + QStringLiteral(" (") + QStringList(anos.begin(), anos.end()).join(QStringLiteral(", "))
                       + QLatin1Char(')');
    }
    return sem;
}

TEST(EscritoresCompartilhados, EachIsProvenInEveryYearThatIncludesIt)
{
    const Usos u = Le_Usos(GoldenFile::SourcePath(QString()));
    EXPECT_EQ(u.falhas, QStringList());
    EXPECT_EQ(Sem_Prova(u.anos, kLinhas), QStringList());
}

// The scan and the rule on a small tree: two years include the shared
// identification, one the empty file of its package; a year's tests and the
// writers' own folder do not count; a header of the engine that includes a
// writer is refused.
TEST(EscritoresCompartilhados, AWriterOfTwoYearsNeedsARowWithBoth)
{
    QTemporaryDir raiz;
    const auto escreve = [&](const char* caminho, const char* texto) {
        const QString arquivo = raiz.filePath(QString::fromLatin1(caminho));
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    escreve("generators/common/arquivos/IDE/IDE.h", "#pragma once\n");
    escreve("generators/common/arquivos/AM/OBELAC/OBELAC.h", "#include \"generators/common/arquivos/IDE/IDE.h\"\n");
    escreve("generators/2026/am/IDE.cpp", "#include \"generators/common/arquivos/IDE/IDE.h\"\n");
    escreve("generators/2025/TdmGERA2025.h",
            "#pragma once\n#include \"generators/common/arquivos/IDE/IDE.h\"\n"
            "  #  include \"generators/common/arquivos/AM/OBELAC/OBELAC.h\"\n");
    escreve("generators/2024/tests/IDETest.cpp", "#include \"generators/common/arquivos/IDE/IDE.h\"\n");
    escreve("generators/common/modulo/TModuloGerador.h", "#include \"generators/common/arquivos/IDE/IDE.h\"\n");
    escreve("generators/common/tests/IDETest.cpp", "#include \"generators/common/arquivos/IDE/IDE.h\"\n");

    const Usos u = Le_Usos(raiz.path());
    const std::map<QString, std::set<QString>> esperados = {
        {QStringLiteral("IDE"), {QStringLiteral("2025"), QStringLiteral("2026")}},
        {QStringLiteral("AM/OBELAC"), {QStringLiteral("2025")}},
    };
    EXPECT_EQ(u.anos, esperados);
    EXPECT_EQ(u.falhas, QStringList{QStringLiteral("common/modulo/TModuloGerador.h")});

    struct Caso {
        std::vector<Linha> linhas;
        QStringList semProva;
    };
    const Caso casos[] = {
        {{}, {QStringLiteral("AM/OBELAC (2025)"), QStringLiteral("IDE (2025, 2026)")}},
        {{{{"AM", "IDE", "x"}, {"2026"}}, {{"AM", "OBELAC", "x"}, {"2025"}}}, {QStringLiteral("IDE (2025, 2026)")}},
        // Two rows of one year each prove neither year against the other.
        {{{{"AM", "IDE", "x"}, {"2026"}}, {{"IP", "IDE", "x"}, {"2025"}}, {{"AM", "OBELAC", "x"}, {"2026", "2025"}}},
         {QStringLiteral("IDE (2025, 2026)")}},
        // A package's writer is proven only by a row of its package.
        {{{{"IP", "IDE", "x"}, {"2026", "2025"}}, {{"IP", "OBELAC", "x"}, {"2025"}}},
         {QStringLiteral("AM/OBELAC (2025)")}},
        {{{{"IP", "IDE", "x"}, {"2026", "2025"}}, {{"AM", "OBELAC", "x"}, {"2025"}}}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Sem_Prova(u.anos, c.linhas), c.semProva) << c.linhas.size() << " rows";
}

} // namespace EscritoresAnosTest_
