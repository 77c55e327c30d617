// 4.02 INCPRO: the programs that the month's laws of the multi-year plan
// included or altered, one record 10 each.
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace INCPRO_ {

// Included ('IN') or altered (listed in ppa_progalt): the same columns and
// the laws of the month; kept as two selections so that a program both
// included and altered is reported by each.
QString Selecao(const QString& condicao)
{
    // The law is reached through the goals (PPA_METAS), and the month and year are tested on its
    // date. Although the joins are LEFT, a program with no goals under a 'PPA' law has a null date
    // there and drops out. The law is part of the grouping, so a program with goals under two laws
    // of the month gives two rows, each with its own sums; a null amount counts as zero.
    return QStringLiteral("SELECT t.PROGRAMA AS CODPROGRAMA, t.NOME AS NOMEPROGRAMA, t.OBJETIVO, c.ANOINI, c.ANOFIM, "
                          "c.LEI, c.DTLEI, c.DTPUBL, "
                          "CAST(SUM(COALESCE(p.ANO1, 0)) AS NUMERIC(18,2)) AS ANO1, "
                          "CAST(SUM(COALESCE(p.ANO2, 0)) AS NUMERIC(18,2)) AS ANO2, "
                          "CAST(SUM(COALESCE(p.ANO3, 0)) AS NUMERIC(18,2)) AS ANO3, "
                          "CAST(SUM(COALESCE(p.ANO4, 0)) AS NUMERIC(18,2)) AS ANO4 "
                          "FROM PPA_PROGRAMA pp "
                          "LEFT JOIN TABPROGRAMA t ON t.PK_TABPROGRAMA = pp.FK_TABPROGRAMA "
                          "LEFT JOIN PPA_METAS p ON p.FK_PPA_PROGRAMA = pp.PK_PPA_PROGRAMA "
                          "LEFT JOIN PPA_CADASTRO c ON c.CODLEI = p.CODLEI AND c.MODULO = 'PPA' "
                          "WHERE ")
           + condicao
           + QStringLiteral(" AND EXTRACT(MONTH FROM c.DTLEI) = :MES AND EXTRACT(YEAR FROM c.DTLEI) = :ANO "
                            "GROUP BY t.PROGRAMA, t.NOME, t.OBJETIVO, c.ANOINI, c.ANOFIM, c.LEI, c.DTLEI, c.DTPUBL");
}

} // namespace INCPRO_

namespace INCPRO_ {

using CamposCds::campo;
using CamposCds::data;

QString tipo(const TProgramaINCPRO&) { return QStringLiteral("10"); }
QString programa(const TProgramaINCPRO& p) { return campo(p.cds, "CODPROGRAMA"); }
// The name is trimmed before the cut, so outer blanks do not use up the 100 characters. This limit
// is narrower than the 200 of the field in Registro_INCPRO and is the one that counts; the same
// holds for the 230 of the objective against 500.
QString nome(const TProgramaINCPRO& p) { return campo(p.cds, "NOMEPROGRAMA").trimmed().left(100); }
QString objetivo(const TProgramaINCPRO& p) { return campo(p.cds, "OBJETIVO").trimmed().left(230); }
// The amounts are read with four decimals; the field writes two.
template <char ano>
QString recurso(const TProgramaINCPRO& p)
{
    // Builds the column's name from the template argument: recurso<'3'> reads "ANO3". The closing
    // '\0' is required because fromLatin1 reads up to it. With the year as a template argument,
    // each instance keeps the one-parameter form that the field table takes.
    const char nomeCampo[] = {'A', 'N', 'O', ano, '\0'};
    return Formata_Valor(p.cds.FieldByName(QString::fromLatin1(nomeCampo)).AsFloat(), 4);
}
QString lei(const TProgramaINCPRO& p) { return campo(p.cds, "LEI"); }
QString dataLei(const TProgramaINCPRO& p) { return data(p.cds, "DTLEI"); }
QString dataPublicacao(const TProgramaINCPRO& p) { return data(p.cds, "DTPUBL"); }

} // namespace INCPRO_

const TTabelaCampos<TProgramaINCPRO>& Escritores::Registro_INCPRO()
{
    using namespace INCPRO_;
    // Registro_INCPRO_Sem_Credito copies this list and leaves out the field by its name,
    // "tipoCredito"; a new name here would bring the field back into that layout.
    static const TTabelaCampos<TProgramaINCPRO> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codPrograma", .tipo = u"TF", .tamanho = 4, .valor = programa},
        {.nome = "nomePrograma", .tipo = u"ST", .tamanho = 200, .valor = nome},
        {.nome = "objetivo", .tipo = u"ST", .tamanho = 500, .valor = objetivo},
        {.nome = "totRecursos1Ano", .tipo = u"VL", .tamanho = 14, .valor = recurso<'1'>},
        {.nome = "totRecursos2Ano", .tipo = u"VL", .tamanho = 14, .valor = recurso<'2'>},
        {.nome = "totRecursos3Ano", .tipo = u"VL", .tamanho = 14, .valor = recurso<'3'>},
        {.nome = "totRecursos4Ano", .tipo = u"VL", .tamanho = 14, .valor = recurso<'4'>},
        {.nome = "tipoCredito", .tipo = u"ST", .tamanho = 1, .valor = Fixo<u'1'>},
        {.nome = "nroLei", .tipo = u"ST", .tamanho = 6, .valor = lei},
        {.nome = "dataLei", .tipo = u"DS", .tamanho = 8, .valor = dataLei},
        {.nome = "dataPublicacaoLei", .tipo = u"DS", .tamanho = 8, .valor = dataPublicacao},
    };
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_INCPRO(const TTabelaCampos<TProgramaINCPRO>& campos)
{
    // Takes the same table that the writer takes, so a year that passes one table to both has a
    // description that matches its lines.
    return {Descrever(QStringLiteral("INCPRO"), QStringLiteral("10"), campos)};
}

void Escritores::GeraAIP_INCPRO(TModuloGerador& dm)
{
    GeraAIP_INCPRO_Campos(dm, Registro_INCPRO());
}

// The query and the walk are common to all callers; only the list of fields changes. A field added
// to a table can read only the columns that Selecao returns.
void Escritores::GeraAIP_INCPRO_Campos(TModuloGerador& dm, const TTabelaCampos<TProgramaINCPRO>& campos)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    TClientDataSet& cds = dm.CdsAux;
    // UNION ALL keeps both rows of a program that is included and altered under the same law; a
    // plain UNION would merge them when their columns are equal. The order is given by position, 1
    // being the program's code and 6 the law, so a column put before LEI in Selecao shifts it.
    // Both halves share MES and ANO, bound as numbers because EXTRACT returns numbers: "03"
    // becomes 3. A text that is no number becomes 0, which matches no month.
    dm.Abrir_Consulta(INCPRO_::Selecao(QStringLiteral("pp.TIPO_LANC = 'IN'")) + QStringLiteral(" UNION ALL ")
                          + INCPRO_::Selecao(QStringLiteral("t.PROGRAMA IN (SELECT a.CODPROG FROM PPA_PROGALT a)"))
                          + QStringLiteral(" ORDER BY 1, 6"),
                      cds,
                      {{QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    while (!cds.Eof()) {
        // TProgramaINCPRO holds a reference to the dataset and not a copy of the row, so the line
        // must be formatted before the walk moves on.
        dm.Gravar_Linha(Formata_Registro(campos, TProgramaINCPRO{cds}), true);
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    // With no program in the month the walk writes nothing, and the empty-file record takes the
    // place of the lines.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
