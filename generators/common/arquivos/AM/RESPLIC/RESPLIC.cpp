// 5.13 RESPLIC of the monthly package: the persons responsible for the
// phases of each process of the month with a winning proposal (10) and the
// members of its procurement commissions (20). Unlike the newer monthly
// layout: the modality and its code from the process's own modality text,
// the commission's kind from its type whatever the law, no contest among
// the required types (the years select none), the auctioneer check over
// every member row of the base. The year gives the month's processes, and
// its tables take the body and unit each on its own or both together.
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/arquivos/ResponsaveisFases.h"
#include "generators/common/formato/TCampo.h"

#include <QHash>
#include <optional>

namespace RESPLIC_AM_ {

using CamposCds::campo;
using ResponsaveisFases::Tipos_Por_Processo;
using ResponsaveisFases::Verificar_Membro;
using ResponsaveisFases::Verificar_Tipos;

using TValores = Escritores::TValoresRESPLIC;
using TTabela = Escritores::TTabelaRESPLIC;

// The end of the commission members' select list (the commission, the
// member and the act of appointment) and its tables.
const char* const kComissao =
    "CASE WHEN CO.TIPO = 'E' THEN '1' ELSE '2' END AS TIPOCOMISSAO, "
    "CASE ME.CARGO WHEN 'Leiloeiro' THEN '1' WHEN 'Membro' THEN '2' WHEN 'Presidente' THEN '3' "
    "WHEN 'Secretario' THEN '4' WHEN 'Servidor Designado' THEN '5' WHEN 'Pregoeiro' THEN '6' "
    "WHEN 'Agente de Contratação' THEN '7' ELSE '2' END AS CODATRIBUICAO, "
    "ME.CPF AS CPFMEMBROCOMISSAO, CO.PORTARIA AS NROATONOMEACAO, CO.DATA AS DATAATONOMEACAO, "
    "CO.DT_INI_PI AS INICIOVIGENCIA, CO.DT_FIM_PI AS FINALVIGENCIA, ME.CARGO, "
    "CASE ME.CARGOTP WHEN 'Servidor Efetivo' THEN '1' WHEN 'Emprego Temporário' THEN '2' "
    "WHEN 'Cargo Comissão' THEN '3' WHEN 'Empregado Público' THEN '4' WHEN 'Agente Político' THEN '5' "
    "ELSE '6' END AS NATUREZACARGO "
    "FROM CADLICITACAO LICIT "
    "JOIN CADLIC CL ON CL.PK_CADLIC = LICIT.FK_CADLIC "
    "JOIN LICITCOMISS LC ON LC.FK_CADLIC = CL.PK_CADLIC "
    "JOIN COMISSAO CO ON CO.PK_COMISSAO = LC.FK_COMISSAO "
    "JOIN MEMBROS ME ON ME.PK_MEMBROS = LC.FK_MEMBROS ";

// Both readings of the body and unit travel in the values: r fills orgao and unidade, par fills
// orgaoPar and unidadePar. Which pair reaches the line is decided by the table alone, through
// Com_Responsavel_Par.
TValores Valores10(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r,
                   const TModuloGerador::TResponsavelEdital& par)
{
    // The designators must follow the order in which TValoresRESPLIC declares its members. Those
    // of record 20 are not named here and keep their defaults.
    return {.registro = QStringLiteral("10"),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .orgaoPar = par.orgao,
            .unidadePar = par.unidade,
            .tipoResponsavel = campo(cds, "TIPORESP").trimmed(),
            .cpf = Extrai_Numeros(campo(cds, "NROCPFRESP"))};
}

TValores Valores20(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r,
                   const TModuloGerador::TResponsavelEdital& par)
{
    // Several codes were already settled by the CASEs of kComissao: a post that is not listed, or
    // null, arrives as attribution "2", an unlisted nature of the post as "6", and a commission
    // type other than 'E' as "2". The kind of act is the constant '1' of the select.
    return {.registro = QStringLiteral("20"),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .orgaoPar = par.orgao,
            .unidadePar = par.unidade,
            .tipoComissao = campo(cds, "TIPOCOMISSAO"),
            .tipoAto = campo(cds, "TIPOATONOMEACAO"),
            .nroAto = Somente_Numeros(campo(cds, "NROATONOMEACAO")),
            .dataAto = campo(cds, "DATAATONOMEACAO"),
            .inicioVigencia = campo(cds, "INICIOVIGENCIA"),
            .fimVigencia = campo(cds, "FINALVIGENCIA"),
            .cpfMembro = Extrai_Numeros(campo(cds, "CPFMEMBROCOMISSAO")),
            .atribuicao = campo(cds, "CODATRIBUICAO"),
            .cargo = campo(cds, "CARGO"),
            .naturezaCargo = campo(cds, "NATUREZACARGO").trimmed()};
}

// The processes of CADLIC P with a final proposal of the first award.
const char* const kVencedores = "SELECT P.PK_CADLIC FROM CADPRO_FINAL CPF "
                                "JOIN CADLIC P ON P.NUMLIC = CPF.NUMLIC AND P.DB = CPF.DB "
                                "JOIN CADLICITACAO PL ON PL.FK_CADLIC = P.PK_CADLIC "
                                "WHERE CPF.SUBEM = 1";

// Record 10: one row per process of the month with a winning proposal and
// phase responsible of its sessions.
QString Sql_Registro_10(const QString& doMes)
{
    // The joins pass through each winning proposal, so DISTINCT is what brings a process with
    // several of them back to one row per responsible. They are inner joins: a process without a
    // session or a phase responsible gives no row. LPAD turns code 1 into '01', the form
    // Tipos_Exigidos lists. doMes is set directly between two ANDs, so it must bring its own
    // surrounding spaces.
    return QStringLiteral("SELECT DISTINCT CL.NUMERO, CL.PK_CADLIC, CL.DB, CL.ANO AS EXERCICIOLICITACAO, "
                          "CL.PROCLIC AS NROPROCESSO_KWIM, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, ")
           + TModuloEdital::SQL_Codigo_Modalidade_Por_Texto()
           + QStringLiteral(" AS CODMODALIDADELICITACAO, "
                            "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                            "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, RS.CODIGO_TCE, "
                            "LPAD(CAST(RS.CODIGO_TCE AS VARCHAR(2)), 2, '0') AS TIPORESP, DF.INSMF AS NROCPFRESP, "
                            "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO "
                            "FROM CADPRO_FINAL CPF "
                            "JOIN CADPRO_PROPOSTA CPP ON CPP.PK_CADPRO_PROPOSTA = CPF.FK_CADPRO_PROPOSTA "
                            "JOIN CADLIC CL ON CL.NUMLIC = CPP.NUMLIC AND CL.DB = CPP.DB "
                            "JOIN CADLICITACAO LICIT ON LICIT.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN RESPFASELIC RS ON RS.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = RS.FK_DESFOR "
                            "WHERE CPF.SUBEM = 1 AND CL.EMPRESA = :EMPRESA AND")
           + doMes + QStringLiteral("AND") + TModuloEdital::SQL_Modalidades_Por_Texto()
           + TModuloGerador::SQL_Da_Base({"CPF", "CL", "LICIT", "CS", "RS", "DF"})
           // Each process's rows together: two processes of one number would
           // otherwise take turns and have their kinds checked at each turn.
           + QStringLiteral(" ORDER BY CL.NUMERO, CL.PK_CADLIC, RS.CODIGO_TCE, NROCPFRESP");
}

// Record 20: the commission members of the entity's processes of the month
// with a final proposal of the first award; another entity's are not its to
// send.
QString Sql_Registro_20(const QString& doMes)
{
    // The winners are tested with IN instead of a join, so several winning proposals do not
    // multiply the members. CODMODALIDADELICIT is '5' or '6' for the two reverse auctions and null
    // otherwise; only Verificar_Pregoeiro reads it. The order keeps the rows of a process
    // together, which that check needs to report a process once.
    return QStringLiteral("SELECT DISTINCT CL.NUMERO, CL.PK_CADLIC, CL.DB, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, CL.PROCLIC AS NROPROCESSO_KWIM, "
                          "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, '1' AS TIPOATONOMEACAO, "
                          "CASE CL.LICIT WHEN 'PREGÃO PRESENCIAL' THEN '5' WHEN 'PREGÃO ELETRÔNICO' THEN '6' "
                          "END AS CODMODALIDADELICIT, ")
           + QString::fromUtf8(kComissao)
           + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.PK_CADLIC IN (") + QString::fromUtf8(kVencedores)
           + QStringLiteral(") AND") + doMes + QStringLiteral("AND")
           + TModuloEdital::SQL_Modalidades_Por_Texto()
           + TModuloGerador::SQL_Da_Base({"LICIT", "CL", "LC", "CO", "ME"})
           + QStringLiteral(" ORDER BY CL.NUMERO, CL.PK_CADLIC, CPFMEMBROCOMISSAO, CODATRIBUICAO");
}

// The types a process of this object nature and procedure must carry, in
// the order the checks report them.
QStringList Tipos_Exigidos(const QString& natureza, const QString& procedimento)
{
    // Keeps the order of the literals, which is the order of the reports.
    const auto tipos = [](std::initializer_list<const char*> l) {
        QStringList r;
        for (const char* t : l)
            r << QString::fromLatin1(t);
        return r;
    };
    // The object's nature is tested first and wins over the procedure: nature "6" with procedure
    // "2" gives the list with "07" and "09" and without "03", not the price registration's list.
    if (natureza == QLatin1String("6"))
        return tipos({"01", "02", "05", "06", "07", "08", "09"});
    if (procedimento == QLatin1String("2"))
        return tipos({"01", "02", "03", "05", "06", "08"});
    // Whatever is neither of the two cases lands here, blank values included. Type "10" is in none
    // of the three lists, so it is never required; registro10 only decides whether it may be
    // written.
    return tipos({"01", "02", "03", "04", "05", "06", "07", "08"});
}

// Record 10 with the process number in 16 characters. k10_12 repeats it with 12 and no other
// difference, so a change to any other column has to be made in both.
const TTabela& k10()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "tipoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    };
    return t;
}

// Record 20 with the process number in 16 characters. Beside that width, it differs from k20_12 in
// the attribution, which is written here as selected, "7" included.
const TTabela& k20()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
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
    };
    return t;
}

// The contracting agent is no attribution of the older layouts: a member.
QString Atribuicao_Agente(const TValores& v)
{
    // Applied only while the line is formatted. The dataset keeps the "7", so the checks that read
    // CODATRIBUICAO are not touched by it: "7" is written as "2", "6" stays "6".
    return v.atribuicao == QLatin1String("7") ? QStringLiteral("2") : v.atribuicao;
}

// The tables with the process number in 12 characters.
const TTabela& k10_12()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "tipoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    };
    return t;
}

// The codAtribuicao column takes its value from a function instead of a member, which is how a
// layout changes a value without a second fill of TValores. The remaining columns mirror k20.
const TTabela& k20_12()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "codTipoComissao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoComissao>},
        {.nome = "descricaoAtoNomeacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoAto>},
        {.nome = "nroAtoNomeacao", .tipo = u"ST", .tamanho = 7, .valor = Membro<&TValores::nroAto>},
        {.nome = "dataAtoNomeacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAto>},
        {.nome = "inicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::inicioVigencia>},
        {.nome = "finalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::fimVigencia>},
        {.nome = "cpfMembroComissao", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpfMembro>},
        {.nome = "codAtribuicao", .tipo = u"ST", .tamanho = 1, .valor = Atribuicao_Agente},
        {.nome = "cargo", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::cargo>},
        {.nome = "naturezaCargo", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::naturezaCargo>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas(const Escritores::TTabelasRESPLIC& t)
{
    // Both pointers are followed without a test, so a year has to give the two tables.
    return {Descrever(QStringLiteral("RESPLIC"), QStringLiteral("10"), *t.registro10),
            Descrever(QStringLiteral("RESPLIC"), QStringLiteral("20"), *t.registro20)};
}

// The body and unit of both records, by the year of ratification.
TModuloGerador::TResponsavelEdital Responsavel(TModuloGerador& dm, TClientDataSet& cds)
{
    // Serves both datasets, which is why the two selections must keep the same names for these
    // three columns.
    return dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                      campo(cds, "EXERCICIOHOMOLOGACAO"));
}

// Handles the current row of CdsAux: first the check of the process's types, once per process,
// then the line. tipos holds the types found for each process, gathered before the loop, and
// ultimo carries the last checked process from one call to the next.
void registro10(TModuloGerador& dm, const TTabela& campos, const QHash<QString, QString>& tipos,
                std::optional<QString>& ultimo)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM").trimmed();
    // The optional tells "no process yet" from a blank process number, so a first process with a
    // blank number is checked too. For rows of processes A, A, B the check runs on the first and
    // third. It comes before the filter below, so a process is checked even when its first row is
    // not written.
    if (!ultimo || *ultimo != processo) {
        ultimo = processo;
        Verificar_Tipos(
            dm, processo, tipos.value(processo),
            Tipos_Exigidos(campo(cds, "NATUREZAOBJETO").trimmed(), campo(cds, "NATUREZAPROCEDIMENTO").trimmed()));
    }
    // A row left out here is not counted either; when all of them are, the file can still end up
    // marked empty. With nature "2" a type "10" is dropped, with nature "1" it is written.
    const QString tipo = campo(cds, "TIPORESP").trimmed();
    // Type 10 is reported for works only (object nature 1).
    if (tipo.isEmpty()
        || (campo(cds, "NATUREZAOBJETO").trimmed() != QLatin1String("1") && tipo == QLatin1String("10")))
        return;
    dm.Gravar_Linha(Formata_Registro(campos, Valores10(cds, Responsavel(dm, cds), Homologados::Ambos(dm, cds))),
                    true);
    ++dm.Contador;
}

// Every reverse auction of the base of the last record-10 row whose
// commission has no auctioneer.
void Verificar_Pregoeiro(TModuloGerador& dm)
{
    // Needs CdsAux with at least one row and its own loop finished, because the position of CdsAux
    // is moved here. CdsAux2 is left at its end, so whoever reads it next must go back to the
    // first row.
    TClientDataSet& cds = dm.CdsAux2;
    // The record 10 loop ended past the last row; going back onto it gives a row whose DB can be
    // read.
    dm.CdsAux.Last();
    const QString base = campo(dm.CdsAux, "DB");
    // Lets through the members of the two reverse auction modalities in that base. A null modality
    // reads as neither "5" nor "6" and drops out.
    const auto doFiltro = [&] {
        const QString modalidade = campo(cds, "CODMODALIDADELICIT").trimmed();
        return (modalidade == QLatin1String("5") || modalidade == QLatin1String("6")) && campo(cds, "DB") == base;
    };
    // A first pass over all the rows is needed because the auctioneer may be any of a commission's
    // members. operator[] starts a process at false and |= keeps a true once found: attributions
    // "2", "6", "3" give false, true, true. The selected code is compared, so a contracting agent,
    // "7", does not count as auctioneer.
    QHash<QString, bool> comPregoeiro;
    for (cds.First(); !cds.Eof(); cds.Next())
        if (doFiltro())
            comPregoeiro[campo(cds, "NROPROCESSO_KWIM")] |= campo(cds, "CODATRIBUICAO").trimmed() == QLatin1String("6");
    // The second pass reports each run of rows of one process once, relying on the order of the
    // selection. ultimo moves only on rows that pass the filter.
    std::optional<QString> ultimo;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        const QString processo = campo(cds, "NROPROCESSO_KWIM");
        if (!doFiltro() || (ultimo && *ultimo == processo))
            continue;
        ultimo = processo;
        // Found with the same untrimmed key the first pass stored; trimming in just one of the two
        // would report processes that do have an auctioneer.
        if (!comPregoeiro.value(processo))
            dm.Gravar_Log({QStringLiteral("(20) PREGOEIRO"), QStringLiteral("NÃO INFORMADO. Processo: ") + processo,
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> CADASTRO DE COMISSÕES/PORTARIAS "),
                           false});
    }
}

void registro20(TModuloGerador& dm, const TTabela& campos)
{
    TClientDataSet& cds = dm.CdsAux2;
    // The check runs before the line and its outcome does not hold the line back: each member row
    // selected becomes a record 20.
    Verificar_Membro(dm, cds);
    dm.Gravar_Linha(Formata_Registro(campos, Valores20(cds, Responsavel(dm, cds), Homologados::Ambos(dm, cds))),
                    true);
    ++dm.Contador;
}

} // namespace RESPLIC_AM_

Escritores::TTabelasRESPLIC Escritores::Tabelas_RESPLIC_Processo12()
{
    // The pointers lead to function-local statics, which live until the program ends, so the pair
    // can be copied and kept freely.
    return {&RESPLIC_AM_::k10_12(), &RESPLIC_AM_::k20_12()};
}

// Redirects the body and unit columns to the pair's values, keeping their names, types and widths.
// The table comes in by value, so the shared statics stay as they are. TTabelasRESPLIC holds only
// pointers, so the caller must keep the returned table alive for as long as a pair points to it.
Escritores::TTabelaRESPLIC Escritores::Com_Responsavel_Par(TTabelaRESPLIC tabela)
{
    for (TCampo<TValoresRESPLIC>& c : tabela) {
        // The names are plain char pointers; through QByteArray the text is compared, not the
        // address. A table without these columns comes back unchanged.
        if (QByteArray(c.nome) == "codOrgaoResp")
            c.valor = Membro<&TValoresRESPLIC::orgaoPar>;
        else if (QByteArray(c.nome) == "codUnidadeSubResp")
            c.valor = Membro<&TValoresRESPLIC::unidadePar>;
    }
    return tabela;
}

Escritores::TTabelasRESPLIC Escritores::Tabelas_RESPLIC_Processo16()
{
    return {&RESPLIC_AM_::k10(), &RESPLIC_AM_::k20()};
}

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_RESPLIC(const TTabelasRESPLIC& tabelas)
{
    return RESPLIC_AM_::Tabelas(tabelas);
}

// Writes the whole file: opens the two selections, checks and writes record 10, checks the
// auctioneers, then writes record 20. licitacoesDoMes goes into both selections, so it may use
// only the aliases they share, CL and LICIT, and only the parameters that Valores_Licitacoes_Mes
// gives.
void Escritores::GeraAM_RESPLIC(TModuloGerador& dm, const QString& licitacoesDoMes, const TTabelasRESPLIC& tabelas)
{
    if (!dm.Abrir_Arquivo())
        return;
    TClientDataSet& CdsAux = dm.CdsAux;
    TClientDataSet& CdsAux2 = dm.CdsAux2;
    {
        // Lives until the end of this block, so it covers both selections and the lookups made
        // while the lines are written, and it is gone before the file is closed.
        const TModuloGerador::TBasesAnteriores bases(dm);
        dm.Contador = 0;
        const TModuloGerador::TValores valores = dm.Valores_Licitacoes_Mes();
        dm.Abrir_Consulta(RESPLIC_AM_::Sql_Registro_10(licitacoesDoMes), CdsAux, valores);
        // Opened before any line is written and kept open beside CdsAux, since the auctioneer
        // check needs both at once.
        dm.Abrir_Consulta(RESPLIC_AM_::Sql_Registro_20(licitacoesDoMes), CdsAux2, valores);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
        // Without a row for record 10 the members are not written either, even if the second
        // selection brought some; the file is then marked empty.
        if (!CdsAux.IsEmpty()) {
            // Gathered before the loop because the check happens on a process's first row, when
            // its other types have not been read yet. The loop starts without a First(), so it
            // counts on this call leaving CdsAux on the first row.
            const QHash<QString, QString> tipos = RESPLIC_AM_::Tipos_Por_Processo(CdsAux);
            std::optional<QString> ultimo;
            while (!CdsAux.Eof()) {
                RESPLIC_AM_::registro10(dm, *tabelas.registro10, tipos, ultimo);
                dm.Proximo_Registro();
            }
            // Has to follow the loop, since it moves CdsAux, and to come before record 20, which
            // starts CdsAux2 again with First().
            RESPLIC_AM_::Verificar_Pregoeiro(dm);
            for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next())
                RESPLIC_AM_::registro20(dm, *tabelas.registro20);
        }
        // A file without a line still says it is empty.
        if (dm.Contador < 1)
            dm.Gravar_Arquivo_Vazio();
    }
    CdsAux2.Close();
    dm.Fechar_Arquivo();
}
