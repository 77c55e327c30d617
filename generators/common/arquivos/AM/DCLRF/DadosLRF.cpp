/*
 * Turns the rows of the LRF documents into the lines of a year's DCLRF file. Gravar_Registros
 * loads a document with Carregar, narrows the monthly ones with Do_Mes and passes the current row
 * to a field table, whose functions supply the values Formata_Registro puts in a line. The
 * TModuloGerador carries the shared state: output, log, progress and Contador, which
 * Gravar_Registros sets to zero and Gravar then reads to tell an empty file. The field checks log
 * a message and do not hold the line back. The later tables start as copies of the earlier ones,
 * so a change to an earlier table reaches them too.
 */
#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"

#include <QStringList>
#include <algorithm>
#include <string_view>

namespace DadosLRF {

using CamposCds::campo;

// The column name is read as Latin-1, which is enough for the plain ASCII names used here; the
// message texts with accents go through fromUtf8 instead.
QString Valor(TClientDataSet& cds, const char* nome)
{
    return Formata_Valor(cds.FieldByName(QString::fromLatin1(nome)).AsFloat(), 2);
}

QString caminho(const char* documento)
{
    return Retorna_Caminho(QStringLiteral("D")) + QString::fromLatin1(documento);
}

// False covers three cases: no DM, no such document, and a load that leaves the data set inactive.
// Callers may therefore read rows as soon as it returns true, though there may be none.
bool Carregar(TClientDataSet& cds, const char* documento)
{
    // DM is tested first because the existence check is called through it.
    if (!DM || !DM->XML_DB_EXISTE(caminho(documento), false))
        return false;
    DM->LOAD_XML_DB(cds, caminho(documento), false);
    return cds.Active();
}

// For the column mesReferencia and the month 03 the filter reads mesReferencia = '03'. The quotes
// make it a text comparison, so the month must keep its leading zero. First comes last, to put the
// cursor on the first matching row; with no match the callers find Eof at once.
void Do_Mes(TClientDataSet& cds, const char* coluna, const QString& mes)
{
    cds.setFilter(QString::fromLatin1(coluna) + QStringLiteral(" = '") + mes + QStringLiteral("'"));
    cds.setFiltered(true);
    cds.First();
}

// Both arguments are evaluated before the call, so a column passed as `texto` is read from the row
// even when the condition is false and the result is empty.
QString seVerdade(bool condicao, const QString& texto)
{
    return condicao ? texto : QString();
}

// The callers pass the outcome of their test in `vazio` and call without a condition of their own;
// nothing is logged when it is false. `oque` is decoded as UTF-8 because names such as PERÍODO DE
// REFERÊNCIA carry accents.
void Falta_Publicacao(TModuloGerador& dm, const QString& modulo, bool vazio, const char* oque)
{
    if (vazio)
        dm.Gravar_Log({QStringLiteral("(30) ") + QString::fromUtf8(oque)
                           + QStringLiteral(" DA PUBLICAÇÃO DO RREO/RGF DA LRF."),
                       QStringLiteral("NÃO INFORMADO. CÓD. ERRO SICOM: 132."),
                       QStringLiteral("INFORMAR EM ") + modulo
                           + QStringLiteral(" >> DADOS LRF >> PUBLICAÇÃO LRF (PARA TODOS REGISTROS ONDE O CAMPO "
                                            "\"PUBLICADO?\" FOR IGUAL A \"1-SIM\")"),
                       false});
}

// A measure of `medidas`: only "other" (99) is described.
void registro11(TModuloGerador& dm, TClientDataSet& medidas)
{
    // The layout of record 11 is fixed here and not in TTabelas, so a year cannot change it
    // through its tables, and Descrever does not list it.
    const QString medida = campo(medidas, "medida");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 2, medida)
                        + Formata_Campo(QStringLiteral("ST"), 4000,
                                        seVerdade(medida == QLatin1String("99"), campo(medidas, "descrMedida"))),
                    true);
}

// The questionnaire of `operacoes` in the year's fields.
void registro20(TModuloGerador& dm, const TAno& ano, TClientDataSet& operacoes)
{
    // The two flags are adjacent bools set by position, contratou and then vedadas: swapping them
    // would still compile and would blank the wrong group of answers. They compare the trimmed
    // answer, while the record carries the column as campo returns it.
    const TValoresOperacoes v{dm, operacoes, campo(operacoes, "contOpCredito").trimmed() == QLatin1String("1"),
                              campo(operacoes, "opCredVedadas").trimmed() == QLatin1String("1")};
    dm.Gravar_Linha(Formata_Registro(ano.tabelas.registro20, v), true);
}

// The publication of `publicacoes`, 30 for the RREO and 40 for the RGF,
// the checks of both logged as 30; false when it is neither report.
bool registros30e40(TModuloGerador& dm, const TAno& ano, TClientDataSet& publicacoes)
{
    // An answer of "1" with blanks around it still counts as published. The flag controls both the
    // missing-field messages here and the blanking of the later fields in CamposPublicacao.
    const bool publicado = campo(publicacoes, "publicado").trimmed() == QLatin1String("1");
    const QString data = campo(publicacoes, "DataPub");
    const QString local = campo(publicacoes, "LocalPub");
    const QString periodo = campo(publicacoes, "PeriodoReferencia");
    const QString exercicio = campo(publicacoes, "exercReferencia");
    // A date has its own test for emptiness, which CamposPublicacao::data repeats when it writes
    // the field, so the message and the blank field agree.
    const bool semData = Data_Vazia(data);
    if (publicado) {
        Falta_Publicacao(dm, ano.modulo, semData, "DATA");
        Falta_Publicacao(dm, ano.modulo, local.trimmed().isEmpty(), "LOCAL");
        Falta_Publicacao(dm, ano.modulo, periodo.trimmed().isEmpty(), "PERÍODO DE REFERÊNCIA");
        Falta_Publicacao(dm, ano.modulo, exercicio.trimmed().isEmpty(), "EXERCÍCIO DE REFERÊNCIA");
    }
    // The year's hook is optional, and calling an empty std::function would throw. It runs before
    // the report is identified, so it also sees rows that end up writing no record.
    if (ano.publicacao)
        ano.publicacao(publicacoes, publicado);
    const QString relatorio = campo(publicacoes, "TipoRel").trimmed();
    // Both reports share one table, so this code is what tells their lines apart: it reaches the
    // first field through TValoresPublicacao::registro.
    const char* registro = relatorio == QLatin1String("RREO")  ? "30"
                           : relatorio == QLatin1String("RGF") ? "40"
                                                               : nullptr;
    // A row of another report writes no line, and the false result keeps the caller from counting
    // it. Its missing-field messages have already been logged by now.
    if (!registro)
        return false;
    dm.Gravar_Linha(Formata_Registro(ano.tabelas.publicacao,
                                     TValoresPublicacao{dm, publicacoes, QString::fromLatin1(registro), publicado}),
                    true);
    return true;
}

// The natures the court takes: personnel (3.1) but for 3.1.73, 3.1.75 and
// 3.1.95, and the outsourced labour of six natures.
bool naturezaValida(const QString& natureza)
{
    // These are full six-character codes, compared whole, while the list below holds
    // four-character prefixes that exclude everything under them.
    static const QStringList outras = {QStringLiteral("335034"), QStringLiteral("339034"), QStringLiteral("339234"),
                                       QStringLiteral("339334"), QStringLiteral("339434"), QStringLiteral("339634")};
    static const QStringList fora = {QStringLiteral("3173"), QStringLiteral("3175"), QStringLiteral("3195")};
    if (natureza.size() != 6)
        return false;
    // 319011 passes: it starts with 31 and its prefix 3190 is not excluded. 317301 fails on the
    // prefix 3173. 339034 passes as a listed code, and 339030 fails because it is neither listed
    // nor under 31.
    return outras.contains(natureza) || (natureza.startsWith(QLatin1String("31")) && !fora.contains(natureza.left(4)));
}

// Shapes a record 50 message from its caption, what was found and where to solve it; the caption
// is UTF-8 for its accents.
void falta(TModuloGerador& dm, const char* legenda, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({QString::fromUtf8(legenda), descricao, resolver, false});
}

// A personnel expense not executed in the budget: the current row of
// `despesas`, its nature and justification checked.
void registro50(TModuloGerador& dm, const QString& modulo, TClientDataSet& despesas)
{
    const char* legendaNatureza =
        "(50) NATUREZA DA DESPESA CORRESPONDENTE A DESPESA DE PESSOAL NÃO EXECUTADA ORÇAMENTARIAMENTE";
    // Two wordings of the advice: this one for a field left blank, the next for a value that is
    // there but not accepted.
    const QString informar = QStringLiteral("INFORMAR EM MÓDULO ") + modulo
                             + QStringLiteral(" >> DADOS LRF >> DADOS COMPLEMENTARES");
    const QString verificar = QStringLiteral("VERIFICAR EM MÓDULO ") + modulo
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
    // The line is written whatever the checks found, with the nature and justification as read
    // from the row, not the trimmed copies used for testing.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("50"))
                        + Formata_Campo(QStringLiteral("IN"), 6, natureza)
                        + Formata_Campo(QStringLiteral("VL"), 14, Valor(despesas, "valorDespesa"))
                        + Formata_Campo(QStringLiteral("ST"), 500, justificativa),
                    true);
}

// Adds to Contador without resetting it, so it has to run after Gravar_Registros, which sets the
// count to zero. A year with these records should test for an empty file after this call, or a
// file holding record 50 alone would be taken for empty.
void Gravar_Despesas_Nao_Executadas(TModuloGerador& dm, const QString& modulo)
{
    TClientDataSet despesas;
    // The body type is tested first, so the document is not loaded for an entity that has no
    // record 50.
    if ((dm.tipoOrgao != QLatin1String("02") && dm.tipoOrgao != QLatin1String("01"))
        || !Carregar(despesas, "DADOSLRF_DESP_NAO_EXECUTADAS.XML"))
        return;
    // The month is two digits, never outside input: safe in the filter text.
    Do_Mes(despesas, "mesReferencia", dm.mesAtu.left(2));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, despesas.RecordCount(), false);
    for (; !despesas.Eof(); despesas.Next()) {
        registro50(dm, modulo, despesas);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

namespace Campos10 {
// The functions of this group share one signature so that a table entry can point to any of them.
// Amounts go through Valor; a text column such as medidasCorretivas goes through campo, since
// reading it as a number would lose it.
QString tipo(const TValoresDados&) { return QStringLiteral("10"); }
// The body's code comes from the generator, not from the document's row.
QString orgao(const TValoresDados& v) { return v.dm.CodigoSicom; }
QString passReconhecidos(const TValoresDados& v) { return Valor(v.dados, "passReconhecidos"); }
QString concInterna(const TValoresDados& v) { return Valor(v.dados, "concInterna"); }
QString concExterna(const TValoresDados& v) { return Valor(v.dados, "concExterna"); }
QString contrInterna(const TValoresDados& v) { return Valor(v.dados, "contrInterna"); }
QString contrExterna(const TValoresDados& v) { return Valor(v.dados, "contrExterna"); }
QString medidasCorretivas(const TValoresDados& v) { return campo(v.dados, "medidasCorretivas"); }
QString recAlienInv(const TValoresDados& v) { return Valor(v.dados, "recAlienInv"); }
QString dotIniContr(const TValoresDados& v) { return Valor(v.dados, "dotIniContr"); }
QString dotAtuContr(const TValoresDados& v) { return Valor(v.dados, "dotAtuContr"); }
QString empContr(const TValoresDados& v) { return Valor(v.dados, "empContr"); }
QString dotIniInst(const TValoresDados& v) { return Valor(v.dados, "dotIniInst"); }
QString dotAtuInst(const TValoresDados& v) { return Valor(v.dados, "dotAtuInst"); }
QString empInst(const TValoresDados& v) { return Valor(v.dados, "empInst"); }
QString liqContr(const TValoresDados& v) { return Valor(v.dados, "liqContr"); }
QString liqInst(const TValoresDados& v) { return Valor(v.dados, "liqInst"); }
QString RPNPContr(const TValoresDados& v) { return Valor(v.dados, "RPNPContr"); }
QString RPNPInst(const TValoresDados& v) { return Valor(v.dados, "RPNPInst"); }
QString aproprDeposJudic(const TValoresDados& v) { return Valor(v.dados, "aproprDeposJudic"); }
QString ajustesRPPS(const TValoresDados& v) { return Valor(v.dados, "ajustesRPPS"); }
QString vlVariacaoDC(const TValoresDados& v) { return Valor(v.dados, "vlVariacaoDC"); }
QString outrosAjustes(const TValoresDados& v) { return Valor(v.dados, "outrosAjustes"); }
// Takes the flag Gravar_Registros prepared, not the column: reading metaCumprida here would send
// it in months that do not close a bimester.
QString metaCumprida(const TValoresDados& v) { return v.meta; }
} // namespace Campos10

namespace Campos20 {
QString tipo(const TValoresOperacoes&) { return QStringLiteral("20"); }
QString contOpCredito(const TValoresOperacoes& v) { return campo(v.operacoes, "contOpCredito"); }
// Depends on the answer to contOpCredito: unless that is 1, the institution and the description go
// out empty even if the row still holds values.
QString institFinanc(const TValoresOperacoes& v) { return seVerdade(v.contratou, campo(v.operacoes, "institFinanc")); }
QString descricao(const TValoresOperacoes& v) { return seVerdade(v.contratou, campo(v.operacoes, "descricao")); }
QString opCredVedadas(const TValoresOperacoes& v) { return campo(v.operacoes, "opCredVedadas"); }
// This field and the three after it depend on opCredVedadas in the same way, independently of the
// first answer.
QString captacaoAntec(const TValoresOperacoes& v) { return seVerdade(v.vedadas, campo(v.operacoes, "captacaoAntec")); }
QString recebimentoAntec(const TValoresOperacoes& v)
{
    return seVerdade(v.vedadas, campo(v.operacoes, "recebimentoAntec"));
}
QString assuncaoDireta(const TValoresOperacoes& v)
{
    return seVerdade(v.vedadas, campo(v.operacoes, "assuncaoDireta"));
}
QString assuncaoObrig(const TValoresOperacoes& v) { return seVerdade(v.vedadas, campo(v.operacoes, "assuncaoObrig")); }
} // namespace Campos20

const TTabelaCampos<TValoresOperacoes>& Registro20_Com_Instituicao()
{
    using namespace Campos20;
    // The order of the entries is the order of the fields in the line. The `nome` values are also
    // keys: Tabelas_Com_Passivos_Sem_Instituicao looks up institFinanc by its name to remove it.
    static const TTabelaCampos<TValoresOperacoes> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos20::tipo},
        {.nome = "contOpCredito", .tipo = u"IN", .tamanho = 1, .valor = contOpCredito},
        {.nome = "institFinanc", .tipo = u"ST", .tamanho = 3, .valor = institFinanc},
        {.nome = "descricao", .tipo = u"ST", .tamanho = 1000, .valor = descricao},
        {.nome = "opCredVedadas", .tipo = u"IN", .tamanho = 1, .valor = opCredVedadas},
        {.nome = "captacaoAntec", .tipo = u"ST", .tamanho = 1, .valor = captacaoAntec},
        {.nome = "recebimentoAntec", .tipo = u"ST", .tamanho = 1, .valor = recebimentoAntec},
        {.nome = "assuncaoDireta", .tipo = u"ST", .tamanho = 1, .valor = assuncaoDireta},
        {.nome = "assuncaoObrig", .tipo = u"ST", .tamanho = 1, .valor = assuncaoObrig},
    };
    return t;
}

namespace CamposPublicacao {
QString tipo(const TValoresPublicacao& v) { return v.registro; }
QString publicado(const TValoresPublicacao& v) { return campo(v.publicacao, "publicado"); }
QString data(const TValoresPublicacao& v)
{
    const QString data = campo(v.publicacao, "DataPub");
    // Two conditions guard the date: the row must be published and the date must not be empty, so
    // an empty date leaves as an empty text and not in whatever form the column holds it.
    return seVerdade(v.publicado && !Data_Vazia(data), data);
}
QString local(const TValoresPublicacao& v) { return seVerdade(v.publicado, campo(v.publicacao, "LocalPub")); }
QString periodo(const TValoresPublicacao& v)
{
    return seVerdade(v.publicado, campo(v.publicacao, "PeriodoReferencia"));
}
QString exercicio(const TValoresPublicacao& v) { return seVerdade(v.publicado, campo(v.publicacao, "exercReferencia")); }
QString link(const TValoresPublicacao& v) { return seVerdade(v.publicado, campo(v.publicacao, "link")); }
} // namespace CamposPublicacao

std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas)
{
    const QString dclrf = QStringLiteral("DCLRF");
    // The leading :: selects the general Descrever, which takes a file, a record and a table.
    // Records 30 and 40 are described from the same table because they differ in the record code
    // alone.
    return {::Descrever(dclrf, QStringLiteral("10"), tabelas.registro10),
            ::Descrever(dclrf, QStringLiteral("20"), tabelas.registro20),
            ::Descrever(dclrf, QStringLiteral("30"), tabelas.publicacao),
            ::Descrever(dclrf, QStringLiteral("40"), tabelas.publicacao)};
}

void Gravar(TModuloGerador& dm, const TAno& ano)
{
    Gravar_Registros(dm, ano);
    // A month whose publications are all of other reports also ends here with a count of zero,
    // since rows that write no line are not counted.
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
}

void Gerar(TModuloGerador& dm, const TAno& ano)
{
    // When the file does not open nothing is written, and there is nothing to close.
    if (!dm.Abrir_Arquivo())
        return;
    Gravar(dm, ano);
    dm.Limpar_Filtros();
    dm.Fechar_Arquivo();
}

void Gravar_Registros(TModuloGerador& dm, const TAno& ano)
{
    // Starting from zero here means that a year's own records must be counted after this call;
    // anything counted before it is lost.
    dm.Contador = 0;
    const bool camara = dm.tipoOrgao == QLatin1String("01");
    const bool prefeitura = dm.tipoOrgao == QLatin1String("02");
    // The month is two digits, never outside input: safe in the filter text.
    const QString mes = dm.mesAtu.left(2);
    const auto passo = [&dm] {
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    };

    if (prefeitura) {
        // Record 10, then its corrective measures when the goal was not met.
        TClientDataSet dados;
        // The message for a missing month belongs to a document that loads but has no row for it;
        // when Carregar returns false this whole block is passed over without one.
        if (Carregar(dados, "DADOSLRF.XML")) {
            Do_Mes(dados, "mesReferencia", mes);
            if (dados.Eof()) {
                dm.Gravar_Log({QStringLiteral("(10) DADOS COMPLEMENTARES À LRF"), QStringLiteral("NÃO INFORMADO."),
                               QStringLiteral("INFORMAR EM MÓDULO ") + ano.modulo
                                   + QStringLiteral(" >> DADOS LRF >> DADOS COMPLEMENTARES"),
                               false});
            } else {
                // A text search that works because the month is two characters: 04 is found and 03
                // is not. A month written as 4 would match inside 04, but so would 1 inside 10, so
                // the leading zero matters.
                const bool bimestre = QStringLiteral("02, 04, 06, 08, 10, 12").contains(mes);
                // In month 03 `meta` is empty even if the row holds a 2, so the field is blank and
                // no corrective measures follow. In month 04 the same row gives 2, and record 11
                // is written after record 10.
                const QString meta = seVerdade(bimestre, campo(dados, "metaCumprida"));
                dm.Gravar_Linha(Formata_Registro(ano.tabelas.registro10, TValoresDados{dm, dados, meta}), true);
                ++dm.Contador;
                // The measures are an optional hook: a year sets it empty when its layout has no
                // record 11. It comes after the line of record 10, which the measures must follow.
                if (meta == QLatin1String("2") && ano.medidas)
                    ano.medidas(dm, mes);
            }
        }

        // Record 20: the credit-operation questionnaire, once a year.
        TClientDataSet operacoes;
        // The month is tested first, so the document is loaded in December alone. No month filter
        // is applied to it; the first row stands for the year, and the IsEmpty test keeps an empty
        // document from producing a record of blanks.
        if (mes == QLatin1String("12") && Carregar(operacoes, "OPERCRED_LRF.XML") && !operacoes.IsEmpty()) {
            operacoes.First();
            registro20(dm, ano, operacoes);
            ++dm.Contador;
        }
    }

    if (prefeitura || camara) {
        // Records 30 (RREO) and 40 (RGF): the month's publications.
        TClientDataSet publicacoes;
        // Kept apart from Contador, which may already include records 10, 11 and 20, and which
        // does not count publications of other reports. Such a row still sets this flag, because
        // the month does have a publication entered.
        bool algumaDoMes = false;
        const bool existe = Carregar(publicacoes, "PUBLICLRF.XML");
        if (existe) {
            Do_Mes(publicacoes, "mesGeracao", mes);
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, publicacoes.RecordCount(), false);
            for (; !publicacoes.Eof(); publicacoes.Next()) {
                algumaDoMes = true;
                if (registros30e40(dm, ano, publicacoes))
                    ++dm.Contador;
                passo();
            }
        }
        // A document without rows for the month is reported in any year. With no document at all
        // the year decides: avisaSemPublicacoes set to false keeps the log silent.
        if (!algumaDoMes && (existe || ano.avisaSemPublicacoes))
            dm.Gravar_Log({QStringLiteral("(30) PUBLICAÇÃO LRF"), QStringLiteral("NÃO INFORMADO."),
                           QStringLiteral("INFORMAR EM MÓDULO ") + ano.modulo
                               + QStringLiteral(" >> DADOS LRF >> PUBLICAÇÃO LRF"),
                           false});
    }
}

// The base of the other tables. Both namespaces opened below have a `tipo`, so the two uses of
// that name must stay qualified.
const TTabelas& Tabelas_Com_Alienacao()
{
    // A function's own static: the profiles read the tables while the
    // program starts, in whatever order the files are initialised.
    using namespace Campos10;
    using namespace CamposPublicacao;
    // registro20 is not named here, so it takes its default from TTabelas, the table with the
    // financial institution.
    static const TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
                {.nome = "concInterna", .tipo = u"VL", .tamanho = 14, .valor = concInterna},
                {.nome = "concExterna", .tipo = u"VL", .tamanho = 14, .valor = concExterna},
                {.nome = "contrInterna", .tipo = u"VL", .tamanho = 14, .valor = contrInterna},
                {.nome = "contrExterna", .tipo = u"VL", .tamanho = 14, .valor = contrExterna},
                {.nome = "medidasCorretivas", .tipo = u"ST", .tamanho = 4000, .valor = medidasCorretivas},
                {.nome = "recAlienInv", .tipo = u"VL", .tamanho = 14, .valor = recAlienInv},
                {.nome = "dotIniContr", .tipo = u"VL", .tamanho = 14, .valor = dotIniContr},
                {.nome = "dotAtuContr", .tipo = u"VL", .tamanho = 14, .valor = dotAtuContr},
                {.nome = "empContr", .tipo = u"VL", .tamanho = 14, .valor = empContr},
                {.nome = "dotIniInst", .tipo = u"VL", .tamanho = 14, .valor = dotIniInst},
                {.nome = "dotAtuInst", .tipo = u"VL", .tamanho = 14, .valor = dotAtuInst},
                {.nome = "empInst", .tipo = u"VL", .tamanho = 14, .valor = empInst},
                {.nome = "liqContr", .tipo = u"VL", .tamanho = 14, .valor = liqContr},
                {.nome = "liqInst", .tipo = u"VL", .tamanho = 14, .valor = liqInst},
                {.nome = "RPNPContr", .tipo = u"VL", .tamanho = 14, .valor = RPNPContr},
                {.nome = "RPNPInst", .tipo = u"VL", .tamanho = 14, .valor = RPNPInst},
                {.nome = "aproprDeposJudic", .tipo = u"VL", .tamanho = 14, .valor = aproprDeposJudic},
                {.nome = "ajustesRPPS", .tipo = u"VL", .tamanho = 14, .valor = ajustesRPPS},
                {.nome = "outrosAjustes", .tipo = u"VL", .tamanho = 14, .valor = outrosAjustes},
                {.nome = "metaCumprida", .tipo = u"ST", .tamanho = 1, .valor = metaCumprida},
            },
        .publicacao =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = CamposPublicacao::tipo},
                {.nome = "publicado", .tipo = u"IN", .tamanho = 1, .valor = publicado},
                {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = data},
                {.nome = "localPublicacao", .tipo = u"ST", .tamanho = 1000, .valor = local},
                {.nome = "periodoReferencia", .tipo = u"ST", .tamanho = 1, .valor = periodo},
                {.nome = "exercicioReferencia", .tipo = u"ST", .tamanho = 4, .valor = exercicio},
            },
    };
    return t;
}

// Writes one record 11 for each row of the month and adds them to the caller's Contador. It
// neither resets the count nor logs anything when the document or the month's rows are absent.
void Gravar_Medidas(TModuloGerador& dm, const QString& mes)
{
    TClientDataSet medidas;
    if (!Carregar(medidas, "DADOSLRF_MEDIDAS.XML"))
        return;
    Do_Mes(medidas, "mesReferencia", mes);
    for (; !medidas.Eof(); medidas.Next()) {
        registro11(dm, medidas);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

namespace Campos10 {
// Uses FindField to ask whether the column exists before Valor reads it, so an older document
// without it gives a zero amount. The January test looks at the generator's month, not at the row.
QString recurNaoAplic(const TValoresDados& v)
{
    // Sent in January; every other month 0, and 0 from a document kept
    // without them.
    if (v.dm.mesAtu != QLatin1String("01") || !v.dados.FindField(QLatin1StringView("recurNaoAplic")))
        return Formata_Valor(0.0, 2);
    return Valor(v.dados, "recurNaoAplic");
}
} // namespace Campos10

const TTabelas& Tabelas_Com_Passivos()
{
    // The lambda runs once, on the first call, and edits a copy, so Tabelas_Com_Alienacao keeps
    // its own layout.
    static const TTabelas t = [] {
        TTabelas r = Tabelas_Com_Alienacao();
        // Position 2 is right after tipoRegistro and codOrgao, which makes passReconhecidos the
        // third field, ahead of concInterna. A field added at the front of the base table would
        // shift this position.
        r.registro10.insert(r.registro10.begin() + 2,
                            {.nome = "passReconhecidos", .tipo = u"VL", .tamanho = 14, .valor = Campos10::passReconhecidos});
        return r;
    }();
    return t;
}

const TTabelas& Tabelas_Com_Passivos_Sem_Instituicao()
{
    static const TTabelas t = [] {
        TTabelas r = Tabelas_Com_Passivos();
        // string_view compares the characters, where == on two const char* would compare
        // addresses. One field goes, leaving eight of the nine in record 20. A name that matches
        // nothing removes nothing and gives no error, so renaming a field means updating it here
        // too.
        std::erase_if(r.registro20, [](const auto& c) { return std::string_view(c.nome) == "institFinanc"; });
        return r;
    }();
    return t;
}

const TTabelas& Tabelas_Com_Nao_Aplicados()
{
    static const TTabelas t = [] {
        TTabelas r = Tabelas_Com_Passivos_Sem_Instituicao();
        // Removes the listed names from a table; as above, a name not found is passed over
        // silently.
        const auto sem = [](auto& tabela, std::initializer_list<const char*> nomes) {
            for (const char* nome : nomes)
                std::erase_if(tabela, [&](const auto& c) { return std::string_view(c.nome) == nome; });
        };
        sem(r.registro10, {"dotIniContr", "dotIniInst", "ajustesRPPS"});
        // The search comes after the removals because erasing invalidates iterators into the
        // vector. Were aproprDeposJudic not in the table, the result would be end() and the new
        // field would go last.
        const auto depositos = std::find_if(r.registro10.begin(), r.registro10.end(), [](const auto& c) {
            return std::string_view(c.nome) == "aproprDeposJudic";
        });
        // Puts recurNaoAplic just before aproprDeposJudic. Record 10 goes from 23 fields to 20
        // with the three removals and to 21 with this one.
        r.registro10.insert(depositos,
                            {.nome = "recurNaoAplic", .tipo = u"VL", .tamanho = 14, .valor = Campos10::recurNaoAplic});
        return r;
    }();
    return t;
}


} // namespace DadosLRF

// The module is given in quotes as a rule of wording, the flag through Regra_Valor. Both carry the
// path of TAno as their source, a plain text to update by hand if the type moves.
std::vector<TRegraLida> DadosLRF::Regras(const TAno& ano)
{
    const QString p = QStringLiteral("arquivos/AM/DCLRF/DadosLRF.h TAno");
    return {TRegraLida{p, QStringLiteral("modulo"), QLatin1Char('"') + ano.modulo + QLatin1Char('"'), TTipoRegra::Palavras},
            Regra_Valor(p, "avisaSemPublicacoes", ano.avisaSemPublicacoes)};
}
