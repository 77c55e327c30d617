// 5.16 JULGLIC: the judgement of the month's ratified processes: the final
// prices per item and supplier (10), the discounts (20), the judgement of
// each process (40) and the global prices of works (50).
// Unlike 2024: no reserved record 30 and no reserved-quota check; the
// modality by the process's own text; the discounts and the works' totals
// of the bid itself (not its original), the works' total from the final
// price; the judgement's answers are sent and checked under any law; a
// foreign supplier's document is its code, the batch of any item in one.
#include "generators/2023/TdmGera2023.h"

#include "core/FuncoesTexto.h"
#include "generators/2023/Registros2023.h"
#include "generators/2023/am/ItensHomologados.h"
#include "generators/common/modulo/CamposCds.h"

namespace JULGLIC_2023_ {

namespace I = ItensHomologados_2023_;
using CamposCds::campo;

// Layout of record 10. Each entry binds a field's name, format and width to one member of the
// shared values struct, so a new field needs a member there and a line in registro10 or I::Valores
// that fills it.
const I::TTabela& k10()
{
    // Built on the first call and kept until the program ends, which lets Tabelas hand out its
    // address and registro10 format every row from the same object.
    static const I::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&I::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&I::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&I::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&I::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&I::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&I::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&I::TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&I::TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&I::TValores::codItem>},
        {.nome = "vlUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&I::TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&I::TValores::quantidade>},
    };
    return t;
}

// Layout of record 40, with no supplier or item fields: after the keys that identify the process
// come the date and the two answers filled in by registro40.
const I::TTabela& k40()
{
    static const I::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&I::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&I::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&I::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&I::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&I::TValores::processo>},
        {.nome = "dtJulgamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&I::TValores::data>},
        {.nome = "presencaLicitantes", .tipo = u"ST", .tamanho = 1, .valor = Membro<&I::TValores::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&I::TValores::renuncia>},
    };
    return t;
}

// Describes the file's records from the very tables the writers format with, so a change of width
// or order in a table reaches both the description and the written lines.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<I::TValores>(QStringLiteral("JULGLIC"),
                                  {{"10", &k10()}, {"20", &I::Tabela20()}, {"40", &k40()}, {"50", &I::Tabela50()}});
}

// The final prices of every winning item with a quantity, summed per
// supplier and price.
QString Selecao10()
{
    // GROUP BY and ORDER BY go by column position: the 19 grouped columns are all those before the
    // SUM. A column added to or taken from I::Colunas or kCriterio shifts these numbers, and both
    // lists must follow. Two lines alike in those columns at price 10.00, with quantities 3 and 5,
    // become one row of 8; a third line at 11.00 stays a row of its own.
    return QStringLiteral("SELECT ") + I::Colunas("10", "DF.CODIF", I::kInscricao)
           + QStringLiteral("CP.VAUN1 AS VLUNITARIO, ") + QLatin1String(I::kCriterio)
           + QStringLiteral(", SUM(CP.QUAN1) AS QUANTIDADE") + I::Itens(QString(), I::kLanceOriginal)
           + QStringLiteral(" AND CP.QUAN1 > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 "
                            "ORDER BY 2, 3, 4, 5, 6, 7, 8, 13, 17");
}

// Every process of the month, by year and process.
QString Selecao40()
{
    // NUMERO stands in for CODTCE only when that is null; an empty CODTCE is sent as it is. The
    // cast drops any time of day from DTREAL. The sort is by position too: 4 is the year, then the
    // process key, DB and NUMLIC. PROCLIC is there for the log messages of registro40.
    return QStringLiteral("SELECT CL.PK_CADLIC, CL.DB, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.PROCLIC, "
                          "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, "
                          "CAST(CL.DTREAL AS DATE) AS DTJULGAMENTO, CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                          "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO FROM CADLIC CL WHERE")
           + I::Condicoes() + QStringLiteral(" ORDER BY 4, 1, 2, 3");
}

// Writes one summed price row. Unlike registro20 it leaves the supplier to its caller, which has
// already listed it, and it takes no table because it is not called through Gravar_Por_Linha.
void registro10(TdmGera2023& dm, TClientDataSet& cds)
{
    dm.listaItensRemessa << campo(cds, "CADPRO");
    I::TValores v = I::Valores(dm, "10", cds);
    v.preco = RegistrosEdital::Valor(cds, "VLUNITARIO", 4);
    v.quantidade = RegistrosEdital::Valor(cds, "QUANTIDADE", 4);
    RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
    // Gravar_Por_Linha counts the rows of the other records; this record has its own loop, so it
    // counts here, and rows skipped for their criterion stay out of the count.
    ++dm.Contador;
}

// Writes one discount. Product and supplier are both listed here, since Gravar_Por_Linha does
// nothing with a row's codes before handing it over.
void registro20(TdmGera2023& dm, TClientDataSet& cds, const I::TTabela& tabela)
{
    dm.listaItensRemessa << campo(cds, "CADPRO");
    I::Fornecedor(dm, cds);
    I::TValores v = I::Valores(dm, "20", cds);
    RegistrosEdital::Verificar_Registro_20(dm, cds);
    v.percentual = RegistrosEdital::Valor(cds, "PERCF", 2);
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
}

// Writes the judgement of one process. A blank date or answer is logged but does not hold the line
// back: the record goes out with the field blank, and a process lacking all three gives three
// messages.
void registro40(TdmGera2023& dm, TClientDataSet& cds, const I::TTabela& tabela)
{
    // Names the process in each message: PROCLIC 12/2023 gives "NÃO INFORMADO. Processo: 12/2023".
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Processo: ") + campo(cds, "PROCLIC");
    const QString fases =
        QStringLiteral("INFORMAR EM COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO");
    I::TValores v = I::Valores(dm, "40", cds);
    v.data = CamposCds::data(cds, "DTJULGAMENTO");
    v.presenca = campo(cds, "PRESENCALICITANTES");
    v.renuncia = campo(cds, "RENUNCIAPRAZO");
    // The tests look at the values already placed in v, so what is logged as missing is what the
    // line will lack.
    if (Texto_Em_Branco(v.data))
        dm.Gravar_Log({QStringLiteral("(40) DATA DO JULGAMENTO"), naoInformado, fases, false});
    if (Texto_Em_Branco(v.presenca))
        dm.Gravar_Log(
            {QStringLiteral("(40) HOUVE A PRESENÇA DOS PREPOSTOS DOS LICITANTES?"), naoInformado, fases, false});
    if (Texto_Em_Branco(v.renuncia))
        dm.Gravar_Log({QStringLiteral("(40) HOUVE RENÚNCIA A PRAZO RECURSAL?"), naoInformado, fases, false});
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
}

} // namespace JULGLIC_2023_

// Writes the file in the order 10, 20, 40, 50. Each query has a dataset of its own, and one
// counter runs through all four, so the file counts as empty only when none of them wrote a line.
void TdmGera2023::GeraAM_JULGLIC()
{
    namespace I = ItensHomologados_2023_;
    using JULGLIC_2023_::campo;
    if (!Abrir_Arquivo())
        return;
    // Lives until the function returns, so it covers all four queries and the closing of the file.
    const TBasesAnteriores bases(*this);
    Contador = 0;
    // Record 10; the lowest global price of a works process goes in 50 only.
    Abrir_Consulta(JULGLIC_2023_::Selecao10(), CdsAux, Valores_Licitacoes_Mes());
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        // Comes before the criterion test on purpose: the supplier of a row that record 10 skips
        // still enters the package's list.
        I::Fornecedor(*this, CdsAux);
        // The trim lets a padded "4 " match as well; without it such a row would be written in
        // record 10.
        if (campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() != QLatin1String("4"))
            JULGLIC_2023_::registro10(*this, CdsAux);
        // Moves to the next row for skipped rows too; inside the test above, the first row of
        // criterion 4 would loop for ever.
        Proximo_Registro();
    }
    // The extra condition leaves out bids whose final price is zero, negative or null.
    I::Gravar_Por_Linha(*this, I::Selecao20(I::kLance, " AND CF.VAUNF > 0"), CdsAux1, JULGLIC_2023_::registro20, I::Tabela20());
    I::Gravar_Por_Linha(*this, JULGLIC_2023_::Selecao40(), CdsAux4, JULGLIC_2023_::registro40, JULGLIC_2023_::k40());
    I::Gravar_Por_Linha(*this, I::Selecao50(I::kLance), CdsAux3, I::Registro50, I::Tabela50());
    // Must follow the last record and precede Fechar_Arquivo, as it may still write the "99;"
    // line.
    I::Terminar(*this);
    Fechar_Arquivo();
}
