// 5.07 LAO: the month's laws that alter the budget (10, with their articles
// in 11) and the laws of the budget's alteration percentages (20, with 21).
// Only the city hall sends them; the laws are the municipality's.
// Records: registro10 (a law altering the budget), LAO_Registro11_Verificado (its
// articles), registro20 (a law of the alteration percentages), registro21
// (its articles).
#include "generators/common/arquivos/AM/LAO/LAO.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace LAO_ {

using CamposCds::campo;

// The article text goes on one line, and a ";" inside it would split the
// field: it becomes ",".
QString textoArtigo(QString texto)
{
    // The breaks go before the cut, so they take up none of the 512 characters. The replacement is
    // one character for another and leaves the length alone: "Art. 1;\r\nArt. 2" becomes "Art.
    // 1,Art. 2".
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    return texto.left(512).replace(QLatin1Char(';'), QLatin1Char(','));
}

// The month's laws of one kind (a fixed text of this file).
QString sqlLeis(const QString& colunas, const char* tipoLei, const QString& ordem)
{
    // Columns, kind and order are joined into the SQL text, so they must stay literals of this
    // file; the month and the year are bound. DISTINCT works on the chosen columns: with number
    // and date alone, a law of several articles comes as one row, and with the article columns it
    // comes as one row per different article.
    return QStringLiteral("SELECT DISTINCT ") + colunas
           + QStringLiteral(" FROM autorcam aut WHERE aut.tipolei = '") + QString::fromLatin1(tipoLei)
           + QStringLiteral("' AND EXTRACT(MONTH FROM aut.dtlei) = :MES "
                            "AND EXTRACT(YEAR FROM aut.dtlei) = :ANO")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("aut")) + QStringLiteral(" ORDER BY ") + ordem;
}

// Every law goes with its PDF through the legislation module.
void avisoPdf(TModuloGerador& dm, const QString& lei)
{
    // The last value is true here and false in the entries for missing data. The file name is
    // built from the law and the year: law 1234 in 2020 asks for LAO_1234_2020.pdf.
    dm.Gravar_Log({QStringLiteral("AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO"), QStringLiteral("LEI ") + lei,
                   QStringLiteral("ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO A LEI ATRAVÉS DO MÓDULO "
                                  "\"LEGISLAÇÃO DE CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO "
                                  "SICOM-MG: LAO_")
                       + lei + QLatin1Char('_') + dm.AnoAtu + QStringLiteral(".pdf"),
                   true});
}

// The article of the law `lei` as read: the current row of CdsAux3.
Escritores::TArtigoLAO artigo(TModuloGerador& dm, const QString& lei)
{
    // Reads the row the caller's loop stands on and does not move it. The values are a copy, so a
    // record function may change them before formatting.
    TClientDataSet& cds = dm.CdsAux3;
    Escritores::TArtigoLAO a;
    a.lei = lei;
    a.tipo = campo(cds, "TIPOLEIALTERACAO");
    a.artigo = campo(cds, "ARTIGOLEIALTERACAO");
    a.texto = textoArtigo(campo(cds, "DESCRICAOARTIGO"));
    a.valor = Formata_Valor(cds.FieldByName(QStringLiteral("VLAUTORIZADOALTERACAO")).AsFloat(), 2);
    return a;
}

// The width of the article text of record 11's table.
int larguraTexto(const TTabelaCampos<Escritores::TArtigoLAO>& campos)
{
    // The width found here becomes the SUBSTRING length of the article query, which keeps the
    // selected text and the field equally wide: 500 for LAO_Registro11 and 512 for
    // LAO_Registro11_Texto512.
    for (const TCampo<Escritores::TArtigoLAO>& c : campos)
        if (QLatin1String(c.nome) == QLatin1String("descricaoArtigo"))
            return c.tamanho;
    // A table without the field gives 0, and the query then selects an empty text.
    return 0;
}

// An article of the law `lei`: the current row of CdsAux5.
void registro21(TModuloGerador& dm, const QString& lei)
{
    // The percentage goes out with two decimals in a field of width 6. The caller has already
    // matched the row's law with `lei`.
    TClientDataSet& cds = dm.CdsAux5;
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21")) + Formata_Campo(QStringLiteral("ST"), 6, lei)
            + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPOAUTORIZACAO"))
            + Formata_Campo(QStringLiteral("ST"), 6, campo(cds, "ARTIGOLEIALTERORCAMENTO"))
            + Formata_Campo(QStringLiteral("ST"), 512, campo(cds, "DESCRICAOARTIGO"))
            + Formata_Campo(QStringLiteral("VL"), 6,
                            Formata_Valor(cds.FieldByName(QStringLiteral("NOVOPERCENTUAL")).AsFloat(), 2)),
        true);
}

} // namespace LAO_

// Records 10 and 20 differ only in their type and date column.
void Escritores::LAO_Linha_Lei(TModuloGerador& dm, const char* registro, TClientDataSet& cds, const char* colunaData,
                               const QString& lei)
{
    // The two law queries name their date column differently, which is why the column comes as a
    // parameter. `cds` must stand on the law's row.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QString::fromLatin1(registro))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 6, lei)
                        + Formata_Campo(QStringLiteral("DS"), 8, LAO_::campo(cds, colunaData)),
                    true);
}

// A number made of spaces counts as missing. The check only logs, and both law records below write
// the line afterwards all the same.
void Escritores::LAO_Verificar_Numero(TModuloGerador& dm, const QString& lei)
{
    if (lei.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("NÚMERO DA LEI"), QStringLiteral("INVÁLIDO OU NÃO INFORMADO."),
                       QStringLiteral("VERIFICAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES - CADASTRO DE LEIS"), false});
}

void Escritores::LAO_Registro_Lei_Sem_PDF(TModuloGerador& dm, const char* registro, TClientDataSet& cds,
                                          const char* colunaData, const QString& lei)
{
    LAO_Verificar_Numero(dm, lei);
    LAO_Linha_Lei(dm, registro, cds, colunaData, lei);
}

void Escritores::LAO_Registro_Lei_Com_PDF(TModuloGerador& dm, const char* registro, TClientDataSet& cds,
                                          const char* colunaData, const QString& lei)
{
    // A law without number gets the error and no PDF notice, since the file name in the notice is
    // made from the number.
    LAO_Verificar_Numero(dm, lei);
    if (!lei.trimmed().isEmpty())
        LAO_::avisoPdf(dm, lei);
    LAO_Linha_Lei(dm, registro, cds, colunaData, lei);
}

// An alteration of type 4 authorises no amount.
void Escritores::LAO_Registro11_Verificado(TModuloGerador& dm, const QString& lei,
                                           const TTabelaCampos<TArtigoLAO>& campos)
{
    TArtigoLAO a = LAO_::artigo(dm, lei);
    const QString descricao = QStringLiteral("NÃO INFORMADO. LEI NRO: ") + lei;
    const QString resolver =
        QStringLiteral("VERIFICAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE LEIS >> ORÇAMENTO");
    // The three checks are independent, so one article can bring up to three entries, and none of
    // them holds the line back.
    if (a.tipo.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) TIPO DE LEI DE ALTERAÇÃO ORÇAMENTÁRIA"), descricao, resolver, false});
    if (a.artigo.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) ARTIGO DA LEI QUE AUTORIZOU A ALTERAÇÃO"), descricao, resolver, false});
    if (a.texto.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO ARTIGO QUE AUTORIZOU A ALTERAÇÃO ORÇAMENTÁRIA"), descricao,
                       resolver, false});
    // The zero passes through Formata_Valor like the amount it replaces, so the field keeps its
    // format. An article of type 4 read with 1500.00 is written as zero; the other types keep what
    // was read.
    if (a.tipo.trimmed() == QLatin1String("4"))
        a.valor = Formata_Valor(0.0, 2);
    dm.Gravar_Linha(Formata_Registro(campos, a), true);
}

const TTabelaCampos<Escritores::TArtigoLAO>& Escritores::LAO_Registro11()
{
    // The order of the entries is the order of the fields in the line. The width of
    // "descricaoArtigo" also decides how much text GeraAM_LAO_Com_Artigo selects.
    static const TTabelaCampos<TArtigoLAO> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "nroLeiAlteracao", .tipo = u"ST", .tamanho = 6, .valor = Membro<&TArtigoLAO::lei>},
        {.nome = "tipoLeiAlteracao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TArtigoLAO::tipo>},
        {.nome = "artigoLeiAlteracao", .tipo = u"ST", .tamanho = 6, .valor = Membro<&TArtigoLAO::artigo>},
        {.nome = "descricaoArtigo", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TArtigoLAO::texto>},
        {.nome = "vlAutorizadoAlteracao", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TArtigoLAO::valor>},
    };
    return t;
}

const TTabelaCampos<Escritores::TArtigoLAO>& Escritores::LAO_Registro11_Texto512()
{
    // A copy of the 500-character table with one width changed, so a change to the other fields
    // there reaches this layout too.
    static const TTabelaCampos<TArtigoLAO> t = Com_Tamanho(LAO_Registro11(), "descricaoArtigo", 512);
    return t;
}

void Escritores::GeraAM_LAO(TModuloGerador& dm)
{
    // The defaults of the two function parameters apply here: the PDF notice for numbered laws and
    // the checked article.
    GeraAM_LAO_Com_Artigo(dm, LAO_Registro11());
}

void Escritores::GeraAM_LAO_Sem_PDF(TModuloGerador& dm)
{
    // The lambda captures nothing, which it must not do if it is to convert to the plain function
    // pointer TRegistroArtigo. It skips the rule of type 4 as well as the checks, so that amount
    // goes out as read.
    GeraAM_LAO_Com_Artigo(dm, LAO_Registro11_Texto512(), &LAO_Registro_Lei_Sem_PDF,
                          [](TModuloGerador& dm, const QString& lei, const TTabelaCampos<TArtigoLAO>& campos) {
                              dm.Gravar_Linha(Formata_Registro(campos, LAO_::artigo(dm, lei)), true);
                          });
}

void Escritores::GeraAM_LAO_Com_Artigo(TModuloGerador& dm, const TTabelaCampos<TArtigoLAO>& registro11,
                                       TRegistroLei registroLei, TRegistroArtigo registroArtigo)
{
    using LAO_::campo;
    // Contador decides at the end whether the file is empty, so it must start from zero on each
    // run.
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    // For an entity other than the city hall nothing is queried, Contador stays at zero and the
    // file gets its empty-file record.
    if (dm.FazPrefeitura) {
        // Bound as integers because the queries compare them with EXTRACT.
        const TModuloGerador::TValores periodo{{QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                                               {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
        // The four queries stay open together: CdsAux has the laws of kind LAO and CdsAux3 their
        // articles, CdsAux4 the laws of kind AOP and CdsAux5 theirs. The record functions read
        // from these fixed datasets, so they cannot be swapped here alone.
        dm.Abrir_Consulta(LAO_::sqlLeis(QStringLiteral("aut.lei AS nroLeiAlteracao, aut.dtlei AS dataLeiAlteracao"),
                                        "LAO", QStringLiteral("aut.lei")),
                          dm.CdsAux, periodo);
        dm.Abrir_Consulta(LAO_::sqlLeis(QStringLiteral("aut.lei, aut.tipocredito AS tipoLeiAlteracao, "
                                                       "aut.artigo AS artigoLeiAlteracao, "
                                                       "SUBSTRING(aut.justificativa FROM 1 FOR ")
                                            + QString::number(LAO_::larguraTexto(registro11))
                                            + QStringLiteral(") AS descricaoArtigo, "
                                                       "aut.vl_autorizado AS vlAutorizadoAlteracao"),
                                        "LAO", QStringLiteral("aut.lei, aut.tipocredito")),
                          dm.CdsAux3, periodo);
        dm.Abrir_Consulta(LAO_::sqlLeis(QStringLiteral("aut.lei AS nroLeiAlterOrcam, aut.dtlei AS dataLeiAlterOrcam"),
                                        "AOP", QStringLiteral("aut.lei")),
                          dm.CdsAux4, periodo);
        dm.Abrir_Consulta(LAO_::sqlLeis(QStringLiteral("aut.lei, aut.tipocredito AS tipoAutorizacao, "
                                                       "aut.artigo AS artigoLeiAlterOrcamento, "
                                                       "SUBSTRING(aut.justificativa FROM 1 FOR 512) AS descricaoArtigo, "
                                                       "aut.autperc AS novoPercentual"),
                                        "AOP", QStringLiteral("aut.lei, aut.tipocredito")),
                          dm.CdsAux5, periodo);

        // The details of a law are picked by comparing the number here rather
        // than by a filter text, which a quote in the number would break.
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount() + dm.CdsAux4.RecordCount(), false);
        // Proximo_Registro at the foot of the body is what moves this loop on; a `continue` placed
        // before it would repeat the same law for ever.
        while (!dm.CdsAux.Eof()) {
            const QString lei = campo(dm.CdsAux, "NROLEIALTERACAO");
            registroLei(dm, "10", dm.CdsAux, "DATALEIALTERACAO", lei);
            ++dm.Contador;
            // Each law walks the whole article set again from First, so 3 laws and 10 articles
            // make 30 comparisons. An article's record 11 must directly follow its law's record
            // 10, which this nesting gives.
            for (dm.CdsAux3.First(); !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
                if (campo(dm.CdsAux3, "LEI") != lei)
                    continue;
                registroArtigo(dm, lei, registro11);
                ++dm.Contador;
            }
            dm.Proximo_Registro();
        }

        // This loop moves CdsAux4 with its own Next, so the progress bar and the pending messages
        // are served by hand at the end of the body.
        for (; !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
            const QString lei = campo(dm.CdsAux4, "NROLEIALTERORCAM");
            registroLei(dm, "20", dm.CdsAux4, "DATALEIALTERORCAM", lei);
            ++dm.Contador;
            for (dm.CdsAux5.First(); !dm.CdsAux5.Eof(); dm.CdsAux5.Next()) {
                if (campo(dm.CdsAux5, "LEI") != lei)
                    continue;
                LAO_::registro21(dm, lei);
                ++dm.Contador;
            }
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
            dm.Processar_Mensagens();
        }
        dm.CdsAux3.Close();
        dm.CdsAux4.Close();
        dm.CdsAux5.Close();
    }
    // Records 10, 11, 20 and 21 are all counted, so the empty-file record appears only when there
    // was no law of either kind.
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
