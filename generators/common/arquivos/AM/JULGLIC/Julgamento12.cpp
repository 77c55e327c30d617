/*
 * Holds the field tables of records 10, 30 and 40 for the 12-character process number and writes
 * the record 30 of an entity of code 0. Each table is a function-local static, built on the first
 * call and handed out by reference, so a caller may keep its address. The tables only say which
 * TValores member fills which field; the caller fills the members before formatting a line.
 */
#include "generators/common/arquivos/AM/JULGLIC/Julgamento12.h"

namespace Homologados {

const TTabela& Julgamento10_12()
{
    static const TTabela t = Com_Inicio12(u"TF", {
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    });
    return t;
}

const TTabela& Vazio30_12()
{
    static const TTabela t = Desconto12("percentual");
    return t;
}

const TTabela& Julgamento40_12()
{
    static const TTabela t = Com_Inicio12(u"TF", {
        {.nome = "dtJulgamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::data>},
        {.nome = "presencaLicitantes", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::renuncia>},
    });
    return t;
}

void Registros30_Vazios(TModuloGerador& dm, const TTabela& tabela)
{
    TClientDataSet& cds = dm.CdsAux2;
    // The code is bound as the text "0". With no such row the loop body does not run, so nothing
    // is logged or written and Contador stays as it was.
    dm.Abrir_Consulta(QStringLiteral("SELECT T.EMPRESA FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA"), cds,
                      {{QStringLiteral("EMPRESA"), Variant(QStringLiteral("0"))}});
    for (cds.First(); !cds.Eof(); cds.Next()) {
        for (const char* legenda : {"(30) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO",
                                    "(30) NÚMERO DO PROCESSO LICITATÓRIO", "(30) TIPO DO DOCUMENTO",
                                    "(30) NÚMERO DO DOCUMENTO", "(30) CÓDIGO DO ITEM"})
            dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString(), false});
        // Just the record type and the percentage are set; the other members keep their defaults.
        dm.Gravar_Linha(
            Formata_Registro(tabela, TValores{.registro = QStringLiteral("30"), .percentual = QStringLiteral("0")}),
            true);
        ++dm.Contador;
    }
    cds.Close();
}

} // namespace Homologados
