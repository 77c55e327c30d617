// REGLIC of the years that send the decrees of the processes that came by
// adhesion too: the municipal decrees that regulate procurement dated in the
// month (10) and the year's records 20.
#include "generators/common/arquivos/AM/REGLIC/DecretosComAdesoes.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "generators/common/modulo/CamposCds.h"

namespace DecretosComAdesoes {

// One decree between the query and the file: Gravar_Decretos fills it from the current row, and
// k10 decides the column, type and width each member is written with. registro has its own
// default, so the initializer in the loop can leave it out and the line still starts with "10".
struct TValores10 {
    QString registro = QStringLiteral("10");
    QString orgao{}, tipoDecreto{}, nroDecreto{}, dataDecreto{}, dataPublicacao{};
};
using TTabela10 = TTabelaCampos<TValores10>;

// Built on the first call and shared afterwards. The lines and the description given by Tabelas
// come from this one table, so a width changed here changes both.
const TTabela10& k10()
{
    using V = TValores10;
    static const TTabela10 t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::registro>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::orgao>},
        {.nome = "tipoDecreto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::tipoDecreto>},
        {.nome = "nroDecretoMunicipal", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::nroDecreto>},
        {.nome = "dataDecretoMunicipal", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataDecreto>},
        {.nome = "dataPublicacaoDecretoMunicipal", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataPublicacao>},
    };
    return t;
}

// The entity's distinct decrees of the month, by number and date.
void Gravar_Decretos(TModuloGerador& dm)
{
    using CamposCds::campo;
    using CamposCds::data;
    TClientDataSet& cds = dm.CdsAux;
    // DISTINCT folds the processes that cite one decree into one row, but the type is part of the
    // row: a decree cited by a process with REGISTROPRECO 'N' and by one with 'S' gives two lines,
    // types "1" and "2". A null REGISTROPRECO falls into the ELSE, type "2".
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT TE.CODAUDESP, "
                                     "CASE WHEN CL.REGISTROPRECO = 'N' THEN '1' ELSE '2' END AS TIPODECRETO, "
                                     "CL.DECRETO, CL.DTDECRETO, CL.DTPUBDECRETO "
                                     "FROM CADLIC CL "
                                     "LEFT JOIN TABEMPRESA TE ON TE.EMPRESA = CL.EMPRESA "
                                     "WHERE TE.EMPRESA = :EMPRESA AND EXTRACT(YEAR FROM CL.DTDECRETO) = :ANO "
                                     "AND EXTRACT(MONTH FROM CL.DTDECRETO) = :MES AND CL.COMP = '3' ")
                          + TModuloGerador::SQL_Da_Base({"CL", "TE"})
                          + QStringLiteral(" ORDER BY CL.DECRETO, CL.DTDECRETO"),
                      cds,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))},
                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // The step to the next row is dm.Proximo_Registro(), which works on dm.CdsAux; the query must
    // therefore stay open in that dataset.
    for (; !cds.Eof(); dm.Proximo_Registro()) {
        const TValores10 v{.orgao = dm.CodigoSicom,
                           .tipoDecreto = campo(cds, "TIPODECRETO"),
                           .nroDecreto = campo(cds, "DECRETO"),
                           .dataDecreto = data(cds, "DTDECRETO"),
                           .dataPublicacao = data(cds, "DTPUBDECRETO")};
        dm.Gravar_Linha(Formata_Registro(k10(), v), true);
        ++dm.Contador;
    }
}

void Gerar(TModuloGerador& dm, TRegistros20 registros20)
{
    if (!dm.Abrir_Arquivo())
        return;
    if (!dm.FazPrefeitura) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    // Zeroed once for both kinds of record, since their sum decides below whether the file is
    // marked empty.
    dm.Contador = 0;
    Gravar_Decretos(dm);
    // A null pointer stands for a layout without record 20.
    if (registros20)
        registros20(dm);
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("REGLIC"), QStringLiteral("10"), k10())};
}

} // namespace DecretosComAdesoes
