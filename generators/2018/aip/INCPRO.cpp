// Unlike 2019: the line has no record type.
// 4.02 INCPRO: the programs that the month's laws of the multi-year plan
// included or altered, one line each.
#include "generators/2018/Registros2018.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace INCPRO_2018_ {

using CamposCds::campo;
using CamposCds::data;

// Included ('IN') or altered (listed in PPA_PROGALT), under the laws of the
// month of the exercise; a program both included and altered is reported by
// each selection. The alterations are asked by their program only, so that
// two alterations of one program do not count its goals twice.
QString Selecao(const QString& condicao)
{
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

// A program's line: the current row of the query.
struct TPrograma {
    TClientDataSet& cds;
};

QString programa(const TPrograma& p) { return campo(p.cds, "CODPROGRAMA"); }
QString nome(const TPrograma& p) { return campo(p.cds, "NOMEPROGRAMA").left(100).trimmed(); }
QString objetivo(const TPrograma& p) { return campo(p.cds, "OBJETIVO").left(230).trimmed(); }
// Read with four decimals; the field writes two.
template <char ano>
QString recurso(const TPrograma& p)
{
    const char nomeCampo[] = {'A', 'N', 'O', ano, '\0'};
    return Formata_Valor(p.cds.FieldByName(QString::fromLatin1(nomeCampo)).AsFloat(), 4);
}
QString lei(const TPrograma& p) { return campo(p.cds, "LEI"); }
QString dataLei(const TPrograma& p) { return data(p.cds, "DTLEI"); }
QString dataPublicacao(const TPrograma& p) { return data(p.cds, "DTPUBL"); }

const TTabelaCampos<TPrograma>& Registro()
{
    static const TTabelaCampos<TPrograma> t = {
        {.nome = "codPrograma", .tipo = u"TF", .tamanho = 4, .valor = programa},
        {.nome = "nomePrograma", .tipo = u"ST", .tamanho = 200, .valor = nome},
        {.nome = "objetivo", .tipo = u"ST", .tamanho = 500, .valor = objetivo},
        {.nome = "totRecursos1Ano", .tipo = u"VL", .tamanho = 14, .valor = recurso<'1'>},
        {.nome = "totRecursos2Ano", .tipo = u"VL", .tamanho = 14, .valor = recurso<'2'>},
        {.nome = "totRecursos3Ano", .tipo = u"VL", .tamanho = 14, .valor = recurso<'3'>},
        {.nome = "totRecursos4Ano", .tipo = u"VL", .tamanho = 14, .valor = recurso<'4'>},
        {.nome = "nroLei", .tipo = u"ST", .tamanho = 6, .valor = lei},
        {.nome = "dataLei", .tipo = u"DS", .tamanho = 8, .valor = dataLei},
        {.nome = "dataPublicacaoLei", .tipo = u"DS", .tamanho = 8, .valor = dataPublicacao},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("INCPRO"), QStringLiteral("10"), Registro())};
}

void GeraAIP_INCPRO(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    TClientDataSet& cds = dm.CdsAux;
    dm.Abrir_Consulta(Selecao(QStringLiteral("pp.TIPO_LANC = 'IN'")) + QStringLiteral(" UNION ALL ")
                          + Selecao(QStringLiteral("t.PROGRAMA IN (SELECT a.CODPROG FROM PPA_PROGALT a)"))
                          + QStringLiteral(" ORDER BY 1, 6"),
                      cds,
                      {{QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    while (!cds.Eof()) {
        dm.Gravar_Linha(Formata_Registro(Registro(), TPrograma{cds}), true);
        dm.Proximo_Registro();
    }
    // A month without programs is still the empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace INCPRO_2018_
