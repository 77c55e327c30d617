// 5.13 RESPLIC: the persons responsible for the phases of each process of
// the month with a winning proposal (10) and the members of its procurement
// commissions (20). Unlike 2025: the processes of the month, every phase
// type with 06 and 07 required, the body from the year of ratification and
// the auctioneer check of the reverse auctions. The fields: body TF 2, no
// consortium unit, the act of appointment's type (always 1) and no other
// nature's text. 2024 walks its own: its values, the commission's columns
// and the checks of the types and members are its own copies.
// Records: registro10 (phase responsibles), registro20 (commission members).
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/Registros2024.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/ResponsaveisFases.h"

#include <QHash>
#include <optional>

namespace RESPLIC_2024_ {

using CamposCds::campo;
using ResponsaveisFases::Tipos_Por_Processo;
using ResponsaveisFases::Verificar_Membro;
using ResponsaveisFases::Verificar_Tipos;

// The values of a phase responsible (10) or a commission member (20) of a
// row, under the body and unit of its process.
struct TValores {
    // Every member starts empty, so Valores10 and Valores20 can each name just the fields of their
    // record. The order here matters: designated initialisers must follow the declaration order,
    // so moving a member means moving it in both functions too.
    QString registro{}, orgao{}, unidade{}, exercicio{}, processo{};
    QString tipoResponsavel{}, cpf{};
    // The commission (empty under law 1) and the act of appointment.
    QString tipoComissao{}, tipoAto{}, nroAto{}, dataAto{}, inicioVigencia{}, fimVigencia{};
    // `atribuicao` and `cargo` come from the same column ME.CARGO, the first as a code and the
    // second as the stored text: 'Presidente' gives "3" and "Presidente". An unlisted text still
    // reaches `cargo`, with the code "2".
    QString cpfMembro{}, atribuicao{}, cargo{}, naturezaCargo{};
};
using TTabela = TTabelaCampos<TValores>;

// The end of the commission members' select list (the law, the commission,
// the member and the act of appointment) and its tables.
const char* const kComissao =
    "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
    "AS LEILICITACAO, "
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
    "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
    "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
    "JOIN LICITCOMISS LC ON LC.FK_CADLIC = CL.PK_CADLIC "
    "JOIN COMISSAO CO ON CO.PK_COMISSAO = LC.FK_COMISSAO "
    "JOIN MEMBROS ME ON ME.PK_MEMBROS = LC.FK_MEMBROS ";

// Reads the current row of `cds` and doesn't move it. Body and unit come from `r`, as Responsavel
// resolved them, and not from the row's own ORGAORESP and UNIDRESP.
TValores Valores10(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    return {.registro = QStringLiteral("10"),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .tipoResponsavel = campo(cds, "TIPORESP").trimmed(),
            .cpf = Extrai_Numeros(campo(cds, "NROCPFRESP"))};
}

TValores Valores20(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    // The law decides whether the commission type is sent. An ARTIGO_INCISO containing "14.133"
    // makes LEILICITACAO "1" and the field stays empty; otherwise it is "1" for a commission of
    // type 'E' and "2" for the others.
    return {.registro = QStringLiteral("20"),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .tipoComissao = campo(cds, "LEILICITACAO").trimmed() == QLatin1String("1") ? QString()
                                                                                      : campo(cds, "TIPOCOMISSAO"),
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

// The processes of CADLIC P with a winning proposal of the first award.
const char* const kVencedores = "SELECT P.PK_CADLIC FROM CADPRO_FINAL CPF "
                                "JOIN CADPRO_PROPOSTA CPP ON CPP.PK_CADPRO_PROPOSTA = CPF.FK_CADPRO_PROPOSTA "
                                "JOIN CADLIC P ON P.NUMLIC = CPP.NUMLIC AND P.DB = CPP.DB "
                                "JOIN CADLICITACAO PL ON PL.FK_CADLIC = P.PK_CADLIC "
                                "WHERE CPF.SUBEM = 1";

// Record 10: one row per process of the month with a winning proposal and
// phase responsible of its sessions.
QString Sql_Registro_10()
{
    // DISTINCT is needed because the joins repeat a process for each winning proposal row and each
    // session; the same person and type in two sessions comes out once. A selected column that
    // differs between those rows would bring the repeats back. LPAD turns a CODIGO_TCE of 6 into
    // "06", the form Tipos_Exigidos and the type 10 test use. The inner joins leave out a process
    // without a phase responsible, so registro10 never sees one.
    return QStringLiteral("SELECT DISTINCT CL.NUMERO, CL.PK_CADLIC, CL.DB, CL.ANO AS EXERCICIOLICITACAO, "
                          "CL.PROCLIC AS NROPROCESSO_KWIM, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, ")
           + TModuloGerador::SQL_Codigo_Modalidade()
           + QStringLiteral(" AS CODMODALIDADELICITACAO, "
                            "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                            "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, RS.CODIGO_TCE, "
                            "LPAD(CAST(RS.CODIGO_TCE AS VARCHAR(2)), 2, '0') AS TIPORESP, DF.INSMF AS NROCPFRESP, "
                            "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO "
                            "FROM CADPRO_FINAL CPF "
                            "JOIN CADPRO_PROPOSTA CPP ON CPP.PK_CADPRO_PROPOSTA = CPF.FK_CADPRO_PROPOSTA "
                            "JOIN CADLIC CL ON CL.NUMLIC = CPP.NUMLIC AND CL.DB = CPP.DB "
                            "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                            "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
                            "JOIN CADLICITACAO LICIT ON LICIT.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN RESPFASELIC RS ON RS.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = RS.FK_DESFOR "
                            "WHERE CPF.SUBEM = 1 AND CL.EMPRESA = :EMPRESA AND")
           + TdmGERA2024::SQL_Licitacoes_Mes() + QStringLiteral("AND") + TdmGERA2024::SQL_Modalidades_Licitacao()
           + TModuloGerador::SQL_Da_Base({"CPF", "CL", "MA", "ML", "LICIT", "CS", "RS", "DF"})
           // Each process's rows together: two processes of one number would
           // otherwise take turns and have their types checked at each turn.
           + QStringLiteral(" ORDER BY CL.NUMERO, CL.PK_CADLIC, RS.CODIGO_TCE, NROCPFRESP");
}

// Record 20: the commission members of the same processes.
QString Sql_Registro_20()
{
    // The winners are tested with IN instead of joined, so the number of winning rows can't
    // multiply the members. CARONA, DB and CODMODALIDADELICIT go into no field of the record:
    // Verificar_Pregoeiro reads them. The modality is null unless the description is one of the
    // two listed, and those rows then fall outside that check.
    return QStringLiteral("SELECT DISTINCT CL.NUMERO, CL.PK_CADLIC, CL.DB, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, CL.PROCLIC AS NROPROCESSO_KWIM, CL.CARONA, "
                          "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, '1' AS TIPOATONOMEACAO, "
                          "CASE ML.DESCMODLEI WHEN 'PREGÃO PRESENCIAL' THEN '5' WHEN 'PREGÃO ELETRÔNICO' THEN '6' "
                          "END AS CODMODALIDADELICIT, ")
           + QString::fromUtf8(kComissao)
           + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.PK_CADLIC IN (") + QString::fromUtf8(kVencedores)
           + QStringLiteral(") AND") + TdmGERA2024::SQL_Licitacoes_Mes() + QStringLiteral("AND")
           + TdmGERA2024::SQL_Modalidades_Licitacao()
           + TModuloGerador::SQL_Da_Base({"LICIT", "CL", "MA", "ML", "LC", "CO", "ME"})
           + QStringLiteral(" ORDER BY CL.NUMERO, CL.PK_CADLIC, CPFMEMBROCOMISSAO, CODATRIBUICAO");
}

// The types a process of this object nature, modality and procedure must
// carry, in the order the checks report them.
QStringList Tipos_Exigidos(const QString& natureza, const QString& modalidade, const QString& procedimento)
{
    const auto tipos = [](std::initializer_list<const char*> l) {
        QStringList r;
        for (const char* t : l)
            r << QString::fromLatin1(t);
        return r;
    };
    // The first match wins, so the order of these tests is a rule: nature comes before modality
    // and modality before procedure. Nature "6" with modality "4" gets this list, the only one
    // with "09". A process without ESPECIETCE arrives as "2" and goes on to the next tests.
    if (natureza == QLatin1String("6"))
        return tipos({"01", "02", "05", "06", "07", "08", "09"});
    // Against the general list, this one leaves out "03" and "04".
    if (modalidade == QLatin1String("4"))
        return tipos({"01", "02", "05", "06", "07", "08"});
    // Procedure "2" is what Sql_Registro_10 gives for REGISTROPRECO = 'S'. Against the general
    // list, "04" and "07" are left out.
    if (procedimento == QLatin1String("2"))
        return tipos({"01", "02", "03", "05", "06", "08"});
    // The general case asks for "01" to "08". Type "10" is in none of the four lists, so leaving
    // it unwritten in registro10 doesn't conflict with a required type.
    return tipos({"01", "02", "03", "04", "05", "06", "07", "08"});
}

// The order of the rows is the order of the fields in record 10. registro10 formats with this
// table and Tabelas describes the record from it, so a change here reaches both.
const TTabela& k10()
{
    // Built once, on the first call, and kept until the program ends, which is why a reference to
    // it can be returned.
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

// Field table of record 20, shared by registro20 and Tabelas in the same way as k10.
// `descricaoAtoNomeacao` carries the one-character type of the act, the constant '1' of
// Sql_Registro_20, and not a text.
const TTabela& k20()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "codTipoComissao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoComissao>},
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

std::vector<TTabelaRegistro> Tabelas()
{
    // The record numbers given here have to agree with the `registro` value that Valores10 and
    // Valores20 put in the lines.
    return {Descrever(QStringLiteral("RESPLIC"), QStringLiteral("10"), k10()),
            Descrever(QStringLiteral("RESPLIC"), QStringLiteral("20"), k20())};
}

// The body and unit of both records, by the year of ratification.
TModuloGerador::TResponsavelEdital Responsavel(TdmGERA2024& dm, TClientDataSet& cds)
{
    // Works on either dataset because both queries use the same three aliases; renaming one in a
    // single query would break that record. The year passed is that of DTHOM: a process of 2023
    // ratified in 2024 is looked up with 2024, while its `exercicio` field still says 2023.
    return dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                      campo(cds, "EXERCICIOHOMOLOGACAO"));
}

// Handles the current row of CdsAux: checks the process when it changes, then writes the row if
// its type is to be reported. `ultimo` belongs to the caller and has to survive from row to row.
void registro10(TdmGERA2024& dm, const QHash<QString, QString>& tipos, std::optional<QString>& ultimo)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM").trimmed();
    // An unset `ultimo` differs from any number, so the first row is checked even when its process
    // number is empty. Rows A, A, B give two checks, one for A and one for B, which relies on the
    // query keeping a process's rows together.
    if (!ultimo || *ultimo != processo) {
        ultimo = processo;
        // Done before the row is filtered, so the process is checked even if its first row
        // produces no line. `tipos` already holds the types of the whole process; a process
        // missing from it is checked with an empty text.
        Verificar_Tipos(
            dm, processo, tipos.value(processo),
            Tipos_Exigidos(campo(cds, "NATUREZAOBJETO").trimmed(), campo(cds, "CODMODALIDADELICITACAO").trimmed(),
                           campo(cds, "NATUREZAPROCEDIMENTO").trimmed()));
    }
    // A row skipped below leaves Contador alone. With nature "2", type "10" gives no line and type
    // "06" gives one; with nature "1" both are written. If every row is skipped and no record 20
    // follows, the file ends up as an empty one.
    const QString tipo = campo(cds, "TIPORESP").trimmed();
    // Type 10 is reported for works only (object nature 1).
    if (tipo.isEmpty()
        || (campo(cds, "NATUREZAOBJETO").trimmed() != QLatin1String("1") && tipo == QLatin1String("10")))
        return;
    dm.Gravar_Linha(Formata_Registro(k10(), Valores10(cds, Responsavel(dm, cds))), true);
    ++dm.Contador;
}

// Every reverse auction of the base of the last record-10 row whose
// commission has no auctioneer.
void Verificar_Pregoeiro(TdmGERA2024& dm)
{
    TClientDataSet& cds = dm.CdsAux2;
    // Moves CdsAux, so this must run after the record 10 walk is over, and with at least one row
    // there to read.
    dm.CdsAux.Last();
    const QString base = campo(dm.CdsAux, "DB");
    // Tests the row `cds` stands on at the moment of the call, so both loops below apply the same
    // condition as they advance.
    const auto doFiltro = [&] {
        const QString modalidade = campo(cds, "CODMODALIDADELICIT").trimmed();
        return (modalidade == QLatin1String("5") || modalidade == QLatin1String("6")) && campo(cds, "DB") == base;
    };
    // A first pass over all rows is needed because the members are sorted by CPF and the
    // auctioneer can be in any of them. A process with codes 2, 3 and 6 goes false, false, true;
    // one with 2 and 3 stays false.
    QHash<QString, bool> comPregoeiro;
    for (cds.First(); !cds.Eof(); cds.Next())
        if (doFiltro())
            comPregoeiro[campo(cds, "NROPROCESSO_KWIM")] |= campo(cds, "CODATRIBUICAO").trimmed() == QLatin1String("6");
    std::optional<QString> ultimo;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        const QString processo = campo(cds, "NROPROCESSO_KWIM");
        // Adhesions are skipped only here, in the reporting pass. `ultimo` limits the log to one
        // message per process, however many members it has, and again depends on the rows of a
        // process being adjacent.
        if (!doFiltro() || campo(cds, "CARONA").trimmed() == QLatin1String("S") || (ultimo && *ultimo == processo))
            continue;
        ultimo = processo;
        // The message is only logged: the members of this process are still written as records 20
        // afterwards.
        if (!comPregoeiro.value(processo))
            dm.Gravar_Log({QStringLiteral("(20) PREGOEIRO"), QStringLiteral("NÃO INFORMADO. Processo: ") + processo,
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> CADASTRO DE COMISSÕES/PORTARIAS "),
                           false});
    }
}

// Writes one line for each row of CdsAux2, without the row filter registro10 has. The member check
// runs first and its outcome isn't used here, so it doesn't select which rows are written.
void registro20(TdmGERA2024& dm)
{
    TClientDataSet& cds = dm.CdsAux2;
    Verificar_Membro(dm, cds);
    dm.Gravar_Linha(Formata_Registro(k20(), Valores20(cds, Responsavel(dm, cds))), true);
    ++dm.Contador;
}

} // namespace RESPLIC_2024_

void TdmGERA2024::GeraAM_RESPLIC()
{
    if (!Abrir_Arquivo())
        return;
    {
        // Lives until the end of this block, so it covers both queries and both walks and is
        // destroyed before the file is closed.
        const TBasesAnteriores bases(*this);
        Contador = 0;
        // The same parameters feed both queries, which keeps records 10 and 20 on the same month
        // and entity.
        const TValores valores = Valores_Licitacoes_Mes();
        Abrir_Consulta(RESPLIC_2024_::Sql_Registro_10(), CdsAux, valores);
        Abrir_Consulta(RESPLIC_2024_::Sql_Registro_20(), CdsAux2, valores);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        // The guard covers record 20 as well: without record 10 rows, no commission member is
        // written. It also guarantees the last row that Verificar_Pregoeiro reads.
        if (!CdsAux.IsEmpty()) {
            // Collected before the walk because registro10 checks a process on its first row, when
            // its other types are still ahead. The loop below has no First(), so it starts
            // wherever this call leaves CdsAux.
            const QHash<QString, QString> tipos = RESPLIC_2024_::Tipos_Por_Processo(CdsAux);
            std::optional<QString> ultimo;
            while (!CdsAux.Eof()) {
                RESPLIC_2024_::registro10(*this, tipos, ultimo);
                Proximo_Registro();
            }
            // Has to stay between the two walks: it moves CdsAux to its last row and leaves
            // CdsAux2 at the end, which is why the next loop begins with First().
            RESPLIC_2024_::Verificar_Pregoeiro(*this);
            for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next())
                RESPLIC_2024_::registro20(*this);
        }
        // A file without a line still says it is empty.
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    CdsAux2.Close();
    Fechar_Arquivo();
}
