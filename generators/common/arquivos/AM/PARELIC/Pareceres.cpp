/*
 * Selects the opinions on ratified processes and writes one line for each. Selecao_Pareceres
 * builds the SQL around a year's conditions, and Escrever_Pareceres runs whatever SQL it is given,
 * asks regra for the body and unit of the current row, and formats the result by the table passed
 * in. The SQL must therefore keep the column names that the row reader and the rule expect.
 */
#include "generators/common/arquivos/AM/PARELIC/Pareceres.h"

namespace Homologados {

// One row per process and opinion signed by a CPF holder, of the processes
// with a winning final price and a procurement record.
QString Selecao_Pareceres(const QString& condicoes)
{
    // DISTINCT folds the join's repeats: a process with 40 winning rows in F and two different
    // opinions joins to 80 rows and leaves 2. An opinion code other than T, E or J, null included,
    // becomes '4'. The conditions follow AND directly, so they must start with a space or a
    // bracket, and a top-level OR in them needs brackets of its own.
    return QStringLiteral("SELECT DISTINCT CL.PROCLIC, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ANO AS EXERCICIOLICITACAO, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, PA.PARECERDT AS DATAPARECER, "
                          "PA.PARECERRESPDOC AS NROCPF, "
                          "CASE PA.PARECER WHEN 'T' THEN '1' WHEN 'E' THEN '2' WHEN 'J' THEN '3' ELSE '4' END "
                          "AS TIPOPARECER FROM CADPRO_FINAL F JOIN CADLICITACAO LIC ON LIC.NUMLIC = F.NUMLIC "
                          "JOIN CADLIC CL ON CL.NUMLIC = F.NUMLIC JOIN PARECERLIC PA ON PA.NUMLIC = CL.NUMLIC "
                          "WHERE F.SUBEM = 1 AND PA.PARECERRESPTPDOC = 'C' AND")
           + condicoes + TModuloGerador::SQL_Da_Base({"F", "LIC", "PA"})
           // A stable file: the court reads no order.
           + QStringLiteral(" ORDER BY 3, 4, 1, 7, 9, 8");
}

const TTabelaParecer& Tabela_Parecer12()
{
    using TValores = ItensLicitacao::TValoresParecer;
    static const TTabelaParecer t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "dataParecer", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::data>},
        {.nome = "tipoParecer", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipo>},
        {.nome = "nroCpf", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    };
    return t;
}

void Escrever_Pareceres(TModuloGerador& dm, const QString& sql, TRegraResponsavel regra, const TTabelaParecer& tabela)
{
    if (!dm.Abrir_Arquivo())
        return;
    const TModuloGerador::TBasesAnteriores bases(dm);
    TClientDataSet& CdsAux = dm.CdsAux;
    dm.Abrir_Consulta(sql, CdsAux, dm.Valores_Licitacoes_Mes());
    // This early exit closes the file itself, since the closing call after the loop is not
    // reached.
    if (CdsAux.IsEmpty()) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const ItensLicitacao::TValoresParecer v = ItensLicitacao::Valores_Parecer(CdsAux, regra(dm, CdsAux));
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        // Nothing else in the loop moves CdsAux, so a path that skipped this call would repeat the
        // same row without end.
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}

} // namespace Homologados
