// RESPLIC of the 12-character process years: the kind of responsibility
// in one digit; no contracting agent among the commission's roles; the
// commission members of the entity's processes the responsibles come from
// only.
#include "generators/common/arquivos/AM/RESPLIC/ResponsaveisProcesso12.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/arquivos/ResponsaveisFases.h"
#include "generators/common/modulo/TModuloEdital.h"

namespace ResponsaveisProcesso12 {

using CamposCds::campo;

// One value set serves both records. Record 10 fills only the first two lines of fields and record
// 20 leaves `tipoResponsavel` and `cpf` alone; whatever is not set stays an empty string and is
// not read by that record's table.
struct TValores {
    QString registro{}, orgao{}, unidade{}, exercicio{}, processo{};
    QString tipoResponsavel{}, cpf{};
    QString tipoComissao{}, tipoAto{}, nroAto{}, dataAto{}, inicioVigencia{}, fimVigencia{};
    QString cpfMembro{}, atribuicao{}, cargo{}, naturezaCargo{};
};
using TTabela = TTabelaCampos<TValores>;

// Puts the five key fields both records open with in front of `resto`, so that records 10 and 20
// cannot drift apart in how they name their process. A width changed here changes in both.
TTabela Com_Inicio(std::initializer_list<TTabela::value_type> resto)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
    };
    // The caller's fields go after the key, in the order given; that order is part of the layout,
    // not a matter of taste.
    t.insert(t.end(), resto);
    return t;
}

// Built on the first call and kept for the whole run. Tabelas() hands out its address, so it must
// stay a static and not become a value returned by copy.
const TTabela& k10()
{
    static const TTabela t = Com_Inicio({
        {.nome = "tipoResp", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    });
    return t;
}

// Same lifetime rule as k10(). The three dates are typed DS, the two codes of the commission and
// its act TF, and the member's own codes ST.
const TTabela& k20()
{
    static const TTabela t = Com_Inicio({
        {.nome = "codTipoComissao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoComissao>},
        {.nome = "descricaoAtoNomeacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoAto>},
        {.nome = "nroAtoNomeacao", .tipo = u"ST", .tamanho = 7, .valor = Membro<&TValores::nroAto>},
        {.nome = "dataAtoNomeacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAto>},
        {.nome = "inicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::inicioVigencia>},
        {.nome = "finalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::fimVigencia>},
        {.nome = "cpfMembroComissao", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpfMembro>},
        {.nome = "codAtribuicao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::atribuicao>},
        {.nome = "cargo", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::cargo>},
        {.nome = "naturezaCargo", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::naturezaCargo>},
    });
    return t;
}

// Builds text only: the caller binds the parameters `processosDoMes` brings and opens the query in
// CdsAux, where Registro10 reads it. The fragment follows "AND" with no blank between, so it must
// begin with a blank or a parenthesis, and it must call the process table CL.
QString Sql_Registro_10(const QString& processosDoMes)
{
    // DISTINCT is what keeps one row per process, kind and person, since the joins start from the
    // winning proposals. A process of one session with 30 winning items and 4 responsibles joins
    // to 120 rows and comes out as 4. The process number is CODTCE when it is not NULL, otherwise
    // NUMERO.
    return QStringLiteral("SELECT DISTINCT CL.NUMERO, CL.PK_CADLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "CL.PROCLIC AS NROPROCESSO_KWIM, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, ")
           + TModuloEdital::SQL_Codigo_Modalidade_Por_Texto()
           + QStringLiteral(" AS CODMODALIDADELICITACAO, "
                            "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                            "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, RS.CODIGO_TCE, "
                            "CAST(RS.CODIGO_TCE AS VARCHAR(11)) AS TIPORESP, DF.INSMF AS NROCPFRESP, "
                            "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO "
                            "FROM CADPRO_FINAL CPF "
                            "JOIN CADPRO_PROPOSTA CPP ON CPP.PK_CADPRO_PROPOSTA = CPF.FK_CADPRO_PROPOSTA "
                            "JOIN CADLIC CL ON CL.NUMLIC = CPP.NUMLIC AND CL.DB = CPP.DB "
                            "JOIN CADLICITACAO LICIT ON LICIT.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN RESPFASELIC RS ON RS.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = RS.FK_DESFOR "
                            "WHERE CPF.SUBEM = 1 AND")
           + processosDoMes
           + TModuloGerador::SQL_Da_Base({"CPF", "CL", "LICIT", "CS", "RS", "DF"})
           // Each process's rows together: two processes of one number would
           // otherwise take turns and have their kinds checked at each turn.
           + QStringLiteral(" ORDER BY CL.NUMERO, CL.PK_CADLIC, RS.CODIGO_TCE, NROCPFRESP");
}

// The commission members of the entity's processes the responsibles come
// from: another entity's are not its to send.
QString Sql_Registro_20(const QString& processosDoMes)
{
    // The winning proposals sit in a subquery with aliases of their own, so they pick processes
    // without multiplying members, and CL in `processosDoMes` still means the outer process. The
    // codes are settled here: a 'Pregoeiro' in a 'Cargo Comissão' gets attribution 6 and nature 3.
    // A NULL or unlisted value falls to the ELSE: attribution 2, nature 6, commission 2. As above,
    // the fragment must begin with a blank or a parenthesis.
    return QStringLiteral(
               "SELECT DISTINCT CL.NUMERO, CL.PK_CADLIC, CL.ANO AS EXERCICIOLICITACAO, "
               "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
               "CL.UNIDADE_TCE AS UNIDRESP, CL.PROCLIC AS NROPROCESSO_KWIM, CL.CARONA, "
               "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, '1' AS TIPOATONOMEACAO, "
               "CASE CL.LICIT WHEN 'PREGÃO PRESENCIAL' THEN '5' WHEN 'PREGÃO ELETRÔNICO' THEN '6' "
               "END AS CODMODALIDADELICIT, "
               "CASE WHEN CO.TIPO = 'E' THEN '1' ELSE '2' END AS TIPOCOMISSAO, "
               "CASE ME.CARGO WHEN 'Leiloeiro' THEN '1' WHEN 'Membro' THEN '2' WHEN 'Presidente' THEN '3' "
               "WHEN 'Secretario' THEN '4' WHEN 'Servidor Designado' THEN '5' WHEN 'Pregoeiro' THEN '6' "
               "ELSE '2' END AS CODATRIBUICAO, "
               "ME.CPF AS CPFMEMBROCOMISSAO, CO.PORTARIA AS NROATONOMEACAO, CO.DATA AS DATAATONOMEACAO, "
               "CO.DT_INI_PI AS INICIOVIGENCIA, CO.DT_FIM_PI AS FINALVIGENCIA, ME.CARGO, "
               "CASE ME.CARGOTP WHEN 'Servidor Efetivo' THEN '1' WHEN 'Emprego Temporário' THEN '2' "
               "WHEN 'Cargo Comissão' THEN '3' WHEN 'Empregado Público' THEN '4' WHEN 'Agente Político' THEN '5' "
               "ELSE '6' END AS NATUREZACARGO "
               "FROM CADLICITACAO LICIT "
               "JOIN CADLIC CL ON CL.PK_CADLIC = LICIT.FK_CADLIC "
               "JOIN LICITCOMISS LC ON LC.FK_CADLIC = CL.PK_CADLIC "
               "JOIN COMISSAO CO ON CO.PK_COMISSAO = LC.FK_COMISSAO "
               "JOIN MEMBROS ME ON ME.PK_MEMBROS = LC.FK_MEMBROS "
               "WHERE CL.PK_CADLIC IN (SELECT P.PK_CADLIC FROM CADPRO_FINAL CPF "
               "JOIN CADLIC P ON P.NUMLIC = CPF.NUMLIC AND P.DB = CPF.DB "
               "JOIN CADLICITACAO PL ON PL.FK_CADLIC = P.PK_CADLIC WHERE CPF.SUBEM = 1) AND")
           + processosDoMes
           + TModuloGerador::SQL_Da_Base({"LICIT", "CL", "LC", "CO", "ME"})
           + QStringLiteral(" ORDER BY CL.NUMERO, CL.PK_CADLIC, CPFMEMBROCOMISSAO, CODATRIBUICAO");
}

// Starts either record from the current row of `cds`, CdsAux for 10 and CdsAux2 for 20. This works
// because both queries give the exercise and the process number the same column names; renaming
// one in a single query breaks the other record's key.
TValores Inicio(TModuloGerador& dm, TClientDataSet& cds, const char* registro)
{
    // The body and unit are taken as Homologados settles them for this row, not read straight from
    // ORGAORESP and UNIDRESP.
    const TModuloGerador::TResponsavelEdital r = Homologados::Ambos_Qualquer_Ano(dm, cds);
    return {.registro = QLatin1String(registro),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed()};
}

// Writes the current row and does not move the cursor: walking CdsAux and deciding on `tipo` are
// the caller's part. The kind is taken from the argument, not read again from TIPORESP.
void Registro10(TModuloGerador& dm, const QString& tipo)
{
    TClientDataSet& cds = dm.CdsAux;
    TValores v = Inicio(dm, cds, "10");
    v.tipoResponsavel = tipo;
    v.cpf = Extrai_Numeros(campo(cds, "NROCPFRESP"));
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
    ++dm.Contador;
}

// Unlike Registro10 it walks its data set itself, from the first row wherever the cursor was, and
// leaves it at the end. With no members it writes nothing and Contador stays as it was.
void Registros20(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux2;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        // Comes before the line is built, while the cursor is on the member. No result is taken
        // from it here, so the member goes on to be written.
        ResponsaveisFases::Verificar_Membro(dm, cds);
        TValores v = Inicio(dm, cds, "20");
        // The commission, act, attribution and nature columns already hold the codes chosen in the
        // SQL and are only copied. `cargo` keeps the role as text, so the two must not be mixed
        // up: a 'Presidente' goes out as attribution 3 and role 'Presidente'.
        v.tipoComissao = campo(cds, "TIPOCOMISSAO");
        v.tipoAto = campo(cds, "TIPOATONOMEACAO");
        v.nroAto = Somente_Numeros(campo(cds, "NROATONOMEACAO"));
        v.dataAto = campo(cds, "DATAATONOMEACAO");
        v.inicioVigencia = campo(cds, "INICIOVIGENCIA");
        v.fimVigencia = campo(cds, "FINALVIGENCIA");
        v.cpfMembro = Extrai_Numeros(campo(cds, "CPFMEMBROCOMISSAO"));
        v.atribuicao = campo(cds, "CODATRIBUICAO");
        v.cargo = campo(cds, "CARGO");
        v.naturezaCargo = campo(cds, "NATUREZACARGO").trimmed();
        dm.Gravar_Linha(Formata_Registro(k20(), v), true);
        // One for each line, as in Registro10, so the count covers both records.
        ++dm.Contador;
    }
}

std::vector<TTabelaRegistro> Tabelas()
{
    // Describes the very tables the lines are written with, so a field added to k10() or k20()
    // shows up in both uses at once.
    return Descrever<TValores>(QStringLiteral("RESPLIC"), {{"10", &k10()}, {"20", &k20()}});
}

} // namespace ResponsaveisProcesso12
