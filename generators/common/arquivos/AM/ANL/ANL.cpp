// 5.16 ANL: the month's annulments of commitments (record 10) and their split
// by funding source (record 11).
// Records: registro10 (the annulment), registro11 (its split by source).
#include "generators/common/arquivos/AM/ANL/ANL.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace ANL_ {

using CamposCds::campo;
using CamposCds::digitosData;

// An annulment is booked negative; the court wants the amount annulled.
using CamposCds::positivo;

// What record 11 repeats of its annulment and matches its rows by.
struct Anulacao {
    // The strings hold the values in the form record 10 shows them, with numero already padded to
    // the module's commitment width. Record 11 repeats unidade, numero and anulacao; data serves
    // the match of the source rows alone.
    QString unidade, numero, data, anulacao;
};

// Writes the record from CdsAux's current row and hands back the values its sources need, so that
// the lines and the key come from one reading of the row.
Anulacao registro10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    // The padding has to be the same here and in chaveDaFonte: a number padded on one side only
    // would give two different keys, and the annulment would go out without its record 11.
    const Anulacao a{campo(cds, "CODUNIDADE"), Completa_Zeros(campo(cds, "NROEMPENHO"), dm.tamanhoEmp),
                     digitosData(cds, "DTEMPENHO"), campo(cds, "NROANULACAO")};
    QString texto = campo(cds, "ESPECANULACAO");
    // A semicolon inside the free text would read as the end of the field, so it turns into a
    // comma. The cut to 200 comes last, when the text has its final length.
    texto = Remove_Quebra_Linha(texto.replace(QLatin1Char(';'), QLatin1Char(','))).left(200);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, a.unidade)
                        + Formata_Campo(QStringLiteral("ST"), 22, a.numero)
                        + Formata_Campo(QStringLiteral("ST"), 8, a.data)
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTANULACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 22, Somente_Numeros(a.anulacao))
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPOANULACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 200, texto)
                        + Formata_Campo(QStringLiteral("VL"), 14, positivo(cds, "VLANULACAO")),
                    true);
    return a;
}

QString chave(const Anulacao& a)
{
    // Commitment numbers may repeat between units and dates, so the annulment is told apart by the
    // four values together. A field added to one key must be added to the other, which is why both
    // go through this function.
    return CamposCds::TLinhasPorChave::chave({a.unidade, a.numero, a.data, a.anulacao});
}

// The annulment a source row (CdsAux1's current row) is of, as record 10 reads it.
QString chaveDaFonte(TModuloGerador& dm)
{
    // Reads the row CdsAux1 stands on, so it is meant to be called while that dataset is being
    // indexed and not with a row number.
    TClientDataSet& cds = dm.CdsAux1;
    return chave({campo(cds, "CODUNIDADE"), Completa_Zeros(campo(cds, "NROEMPENHO"), dm.tamanhoEmp),
                  digitosData(cds, "DTEMPENHO"), campo(cds, "NROANULACAO")});
}

// CdsAux1 must already stand on the source's row: the table's functions take the source, the CO
// and the amount from there and the rest from the annulment.
void registro11(TModuloGerador& dm, const Anulacao& a, const Escritores::TTabelaFonteAnulacao& tabela)
{
    dm.Gravar_Linha(Formata_Registro(tabela, Escritores::TValoresFonteAnulacao{dm, a.unidade, a.numero, a.anulacao}),
                    true);
}

} // namespace ANL_

namespace Escritores {

namespace CamposFonteAnulacao {
QString tipo(const TValoresFonteAnulacao&) { return QStringLiteral("11"); }
QString unidade(const TValoresFonteAnulacao& v) { return v.unidade; }
QString numero(const TValoresFonteAnulacao& v) { return v.numero; }
QString anulacao(const TValoresFonteAnulacao& v) { return v.anulacao; }
// From here on the functions read the dataset and not the struct, so the line has to be formatted
// before CdsAux1 moves.
QString fonte(const TValoresFonteAnulacao& v) { return ANL_::campo(v.dm.CdsAux1, "CODFONTERECURSOS"); }
QString co(const TValoresFonteAnulacao& v) { return ANL_::campo(v.dm.CdsAux1, "CODCO"); }
QString valor(const TValoresFonteAnulacao& v) { return ANL_::positivo(v.dm.CdsAux1, "VLANULACAOFONTE"); }
} // namespace CamposFonteAnulacao

const TTabelaFonteAnulacao& Registro11_ANL()
{
    using namespace CamposFonteAnulacao;
    // Built at the first call and kept for the whole run, which makes the returned reference good
    // to hold. The order of the entries is the order of the fields in the line.
    static const TTabelaFonteAnulacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codUnidade", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = numero},
        {.nome = "nroAnulacao", .tipo = u"ST", .tamanho = 22, .valor = anulacao},
        {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 7, .valor = fonte},
        {.nome = "codCO", .tipo = u"TF", .tamanho = 4, .valor = co},
        {.nome = "vlAnulacaoFonte", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

const TTabelaFonteAnulacao& Registro11_ANL_Fonte3()
{
    using namespace CamposFonteAnulacao;
    // Shares its field functions with Registro11_ANL, so a change to one of them reaches the years
    // of both tables.
    static const TTabelaFonteAnulacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codUnidade", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = numero},
        {.nome = "nroAnulacao", .tipo = u"ST", .tamanho = 22, .valor = anulacao},
        {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 3, .valor = fonte},
        {.nome = "vlAnulacaoFonte", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas_ANL(const TTabelaFonteAnulacao& registro11)
{
    // Record 11 is the one described because it is the one kept as a table; record 10 is written
    // field by field in registro10.
    return {::Descrever(QStringLiteral("ANL"), QStringLiteral("11"), registro11)};
}

void GeraAM_ANL(TModuloGerador& dm) { GeraAM_ANL_Fontes(dm, Registro11_ANL()); }

void GeraAM_ANL_Fontes(TModuloGerador& dm, const TTabelaFonteAnulacao& registro11)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // Both queries bind these same values, so records 10 and 11 speak of the same entity and
    // month.
    const TModuloGerador::TValores periodo = dm.Valores_No_Mes({{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    // An empty unit court code is no code: the units' file registers that
    // unit under its body, "0" and unit, and so every file names it.
    const QString unidade = QStringLiteral("COALESCE(NULLIF(TRIM(tu.codtce), ''), dd.orgao || '0' || dd.unidade)");
    // Shared by both queries, so the sources of an annulment add up to its record 10. Here d is
    // the annulment, booked with a negative vadem, and da the commitment it annuls, found by
    // pkempa. That join is a left one: an annulment whose commitment is not found still comes,
    // with number and date null.
    const QString origem =
        QStringLiteral(" FROM despes d "
                       "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                       "JOIN tabempresa te ON te.empresa = dd.empresa ")
        + dm.SQL_Da_Base(QStringLiteral("te"))
        + QStringLiteral("LEFT JOIN despes da ON da.pkemp = d.pkempa "
                         "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                         "WHERE d.tpem IN ('AN', 'DA') AND d.vadem < 0 AND dd.extra = 'N' "
                         "AND te.empresa = :EMPRESA AND ")
        + dm.SQL_No_Mes(QStringLiteral("d.datae")) + QLatin1Char(' ') + dm.SQL_Da_Base(QStringLiteral("dd"));

    // The ordinals of GROUP BY stand for the eight columns before the sum, so a column added there
    // needs its own ordinal. ORDER BY 3, 6 sorts by commitment number and then by annulment.
    dm.Abrir_Consulta(QStringLiteral("SELECT te.codaudesp AS codorgao, ") + unidade
                          + QStringLiteral(" AS codunidade, da.nempg AS nroempenho, da.datae AS dtempenho, "
                                           "d.datae AS dtanulacao, d.pkemp AS nroanulacao, '1' AS tipoanulacao, "
                                           "SUBSTRING(TRIM(d.produ) FROM 1 FOR 200) AS especanulacao, "
                                           "SUM(d.vadem) AS vlanulacao")
                          + origem + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 3, 6"),
                      dm.CdsAux, periodo);
    // One row for each source and CO of an annulment: an annulment of 100.00 split over two
    // sources gives two rows here and one in CdsAux. The date is selected for the key, although
    // record 11 does not send it.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + unidade
                          + QStringLiteral(" AS codunidade, da.nempg AS nroempenho, da.datae AS dtempenho, "
                                           "d.pkemp AS nroanulacao, ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
                          + QStringLiteral(" AS codfonterecursos, COALESCE(dd.fonro, 0) AS codco, "
                                           "SUM(d.vadem) AS vlanulacaofonte")
                          + origem + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 2, 4, 5"),
                      dm.CdsAux1, periodo);
    // Needs CdsAux1 open and is built before the walk, so that the sources are found by key and
    // not by a search for each annulment.
    const CamposCds::TLinhasPorChave fontes(dm.CdsAux1, [&dm] { return ANL_::chaveDaFonte(dm); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const ANL_::Anulacao a = ANL_::registro10(dm);
        ++dm.Contador;
        // An annulment without a matching row here keeps its record 10 alone.
        for (const int linha : fontes.linhas(ANL_::chave(a))) {
            // registro11 reads the current row, so the move has to come first.
            dm.CdsAux1.setRecNo(linha);
            ANL_::registro11(dm, a, registro11);
            ++dm.Contador;
        }
        // This is what moves CdsAux on; a path through the loop that skipped it would never end.
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    // Contador adds up records 10 and 11, so it stays at zero just when the month had no
    // annulment.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace Escritores
