// DISPENSA of the monthly package: the waivers and unenforceabilities of
// the month, each process's record 10 followed by its lotes (11, of a
// process by lote), items (12), items of its lotes (13), phase-1
// responsibles (14), quotations (15), allocations (16) and either its
// winners (17) or, by public call, its accredited parties (20). Unlike the
// newer monthly layout: the items and quotations are every line of the
// process, won or not; the winners are the lines with their own supplier,
// which may be missing; an opening date with no publication to compare is
// later than it; no accreditation date check. The lines carry the lote of a
// process by lote only, for the year's tables to send or not.
#include "generators/common/arquivos/AM/DISPENSA/DISPENSA.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "platform/text/Regional.h"

#include <QDate>

namespace DISPENSA_AM_ {

using CamposCds::campo;

using TValores = Dispensas::TValoresDispensa;
using TTabela = Escritores::TTabelaDispensa;

QString L(const char* texto)
{
    return QLatin1String(texto);
}

const char* const kNroProcesso = "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20))";
const char* const kLote = "COALESCE(SUBSTRING(CLL.LOTELIC FROM 5 FOR 4), '')";
const char* const kLoteDoItem = "COALESCE(SUBSTRING(CPL.LOTELIC FROM 5 FOR 4), '')";

// The lote of records 15, 17 and 20: of a process by lote only, or the
// item's own.
QString Lote_Das_Linhas(bool doItem)
{
    return QLatin1String(doItem ? kLoteDoItem : kLote);
}
// An empty court code is no code, in every year that sends one: an empty
// item code is a rejected record, and the item must be the product the ITEM
// file declares under its own code.
const char* const kCodItem = "COALESCE(NULLIF(CE.CADPROTCE, ''), CE.CADPRO)";
const char* const kLinhas = " FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                            "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC ";
// The line's own supplier, which may be missing: its code is the line's.
const char* const kFornecedor =
    "CP.CODIF, DF.PK_DESFOR, CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF ELSE CAST(CP.CODIF AS VARCHAR(20)) END AS NRODOCUMENTO, "
    "DF.INEST AS NROINSCRICAOESTADUAL, DF.UF AS UFINSCRICAOESTADUAL";
const char* const kJuntaFornecedor = "LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF AND DF.DB = CP.DB ";

// SQL over CADLIC CL: judged globally, every item with a lote.
QString Por_Lote()
{
    return QStringLiteral("CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC L "
                          "WHERE L.NUMLIC = CL.NUMLIC AND L.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L")) + QStringLiteral(")");
}

// The item's lote (CLL), of a process by lote only; `soComLote` keeps the
// items that have one.
QString Lote(bool soComLote)
{
    return (soComLote ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN"))
           + QStringLiteral(" CADLOTELIC CLL ON CLL.PK_CADLOTELIC = CPL.FK_CADLOTELIC AND ") + Por_Lote()
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL")) + QLatin1Char(' ');
}

// The processes, kinds 1 and 2, or 3 and 4 by public call (0 for no other).
QString Sql_Processos()
{
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CL.PROCLIC AS NROPROCESSO_KWIM, ") + L(kNroProcesso)
           + QStringLiteral(
                 " AS NROPROCESSO, CAST(CL.ANO AS VARCHAR(4)) AS ANOEXERCICIOPROCESSO, "
                 "CASE WHEN CL.HOUVE_RETIF = 'S' THEN '2' ELSE '1' END AS TIPOCADASTRO, "
                 "COALESCE(CASE WHEN COALESCE(CL.CHAMADAPUB, 'N') <> 'S' THEN "
                 "CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 2 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 1 END "
                 "ELSE CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 3 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 4 END "
                 "END, 0) AS TIPOPROCESSO, "
                 "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' "
                 "THEN '1' ELSE '2' END AS LEI_LICITACAO, "
                 "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, "
                 "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, CL.NUMLIC, "
                 "CL.DATAE AS DTABERTURA, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
                 "SUBSTRING(CL.DISCR FROM 1 FOR 250) AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
                 "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, CL.ARTIGO_INCISO, "
                 "CASE WHEN ")
           + Por_Lote()
           + QStringLiteral(" THEN '1' ELSE '2' END AS PROCESSOPORLOTE "
                            "FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC WHERE ")
           + Dispensas::SQL_Do_Mes() + TModuloGerador::SQL_Da_Base({"CL", "LIC"}) + QStringLiteral(" ORDER BY 3, 1");
}

// The lines of the process (:PK_CADLIC) with `colunas`.
QString Sql_Linhas(const QString& colunas, const QString& juncoes, const QString& condicoes, const QString& cauda)
{
    return QStringLiteral("SELECT DISTINCT ") + colunas + L(kLinhas) + juncoes
           + QStringLiteral(" WHERE CL.PK_CADLIC = :PK_CADLIC ") + condicoes
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL"}) + cauda;
}

// The lines of the month's processes with their PK_CADLIC and `colunas`,
// ordered by the process first.
QString Sql_Linhas_Do_Mes(const QString& colunas, const QString& juncoes, const QString& condicoes,
                          const QString& cauda)
{
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + colunas + L(kLinhas) + juncoes + QStringLiteral(" WHERE ")
           + Dispensas::SQL_Do_Mes() + condicoes + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL"}) + cauda;
}

QString Sql_Lotes()
{
    return Sql_Linhas_Do_Mes(L(kLote) + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DESCLOTE"), Lote(true),
                             QStringLiteral("AND CP.SUBEM = 1 AND CPL.LOTELIC IS NOT NULL AND CLL.LOTELIC IS NOT NULL "),
                             QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"));
}

QString Sql_Itens()
{
    return Sql_Linhas_Do_Mes(QStringLiteral("CP.CADPRO, ") + L(kCodItem)
                                 + QStringLiteral(" AS CODITEM, CPL.ITEM_AG AS NROITEM"),
                             QString(), QString(), QStringLiteral(" ORDER BY 1, 4, 3, 2"));
}

QString Sql_Itens_Lote()
{
    return Sql_Linhas_Do_Mes(QStringLiteral("CP.CADPRO, ") + L(kLote) + QStringLiteral(" AS NROLOTE, ") + L(kCodItem)
                                 + QStringLiteral(" AS CODITEM"),
                             Lote(true),
                             QStringLiteral("AND CP.SUBEM = 1 AND CPL.LOTELIC IS NOT NULL AND CLL.LOTELIC IS NOT NULL "),
                             QStringLiteral(" ORDER BY 1, 3, 4, 2"));
}

QString Sql_Cotacoes(bool loteDoItem)
{
    return Sql_Linhas(QStringLiteral("CP.CADPRO, ") + L(kCodItem) + QStringLiteral(" AS CODITEM, ")
                          + Lote_Das_Linhas(loteDoItem)
                          + QStringLiteral(" AS NROLOTE, CPL.VAMED1 AS VLCOTPRECOSUNITARIO, CPL.QUAN1 AS QUANTIDADE"),
                      Lote(false), QString(), QStringLiteral(" ORDER BY 2, 1, 3"));
}

// The phase-1 responsibles of each process's own sessions, once each per
// process: another process of the same number has its own.
QString Sql_Responsaveis()
{
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CAST(R.CODIGO_TCE AS VARCHAR(10)) AS TIPORESP, "
                          "D.INSMF AS NROCPFRESP "
                          "FROM CADLIC CL LEFT JOIN CADLIC_SESSAO S ON S.FK_CADLIC = CL.PK_CADLIC AND S.DB = CL.DB "
                          "LEFT JOIN RESPFASELIC R ON R.FK_CADLIC_SESSAO = S.PK_CADLIC_SESSAO "
                          "AND R.COD_RESPFASE = '1' AND R.DB = S.DB "
                          "LEFT JOIN DESFOR D ON D.PK_DESFOR = R.FK_DESFOR AND D.DB = CL.DB WHERE ")
           + Dispensas::SQL_Do_Mes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CL")) + QStringLiteral(" ORDER BY 1, 2, 3");
}

// The item details without allocation of each process.
QString Sql_Sem_Ficha()
{
    return Dispensas::SQL_Sem_Ficha_Dos_Processos(Dispensas::SQL_Do_Mes());
}

// The process's won lines, a supplier's quantities of an item summed.
QString Sql_Fornecedores(bool loteDoItem)
{
    return QStringLiteral("SELECT ") + L(kCodItem) + QStringLiteral(" AS CODITEM, CP.CADPRO, ") + L(kFornecedor)
           + QStringLiteral(", CP.VAUN1 AS VALORITEM, ") + Lote_Das_Linhas(loteDoItem)
           + QStringLiteral(" AS NROLOTE, SUM(CP.QUAN1) AS QUANTIDADE") + L(kLinhas) + L(kJuntaFornecedor) + Lote(false)
           + QStringLiteral("WHERE CL.PK_CADLIC = :PK_CADLIC AND CP.SUBEM = 1 ")
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 6, 2, 10");
}

// A public call's won lines with the supplier's accreditation in the
// process's sessions, when there is one.
QString Sql_Credenciados(bool loteDoItem)
{
    return Sql_Linhas(L(kCodItem) + QStringLiteral(" AS CODITEM, CP.CADPRO, ") + L(kFornecedor)
                          + QStringLiteral(", PL.DTCREDE AS DATACREDENCIAMENTO, ") + Lote_Das_Linhas(loteDoItem)
                          + QStringLiteral(" AS NROLOTE"),
                      L(kJuntaFornecedor) + Lote(false)
                          + QStringLiteral("LEFT JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC AND CS.DB = CL.DB "
                                           "LEFT JOIN PROLICS PL ON PL.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                                           "AND PL.FK_DESFOR = DF.PK_DESFOR AND PL.DB = CS.DB"),
                      QStringLiteral("AND CP.SUBEM = 1 "), QStringLiteral(" ORDER BY 1, 6, 2, 9"));
}

const char* const kFichas = "(16) CLASSIFICAÇÃO DAS FICHAS";
const char* const kOndeFichas = "VERIFICAR EM: COMPRAS >> LICITAÇÕES >> ADITAMENTOS >> APOSTILAMENTO";

QString Valor4(TClientDataSet& cds, const char* coluna)
{
    return Formata_Valor(cds.FieldByName(QLatin1StringView(coluna)).AsFloat(), 4);
}

// The certificates of types 01 (INSS), 02 (FGTS) and 03 (labour debts) of
// every supplier of a line of the month's processes, a supplier's of a type
// in the order that makes the first its own.
QString Sql_Certidoes()
{
    return QStringLiteral("SELECT DISTINCT C.FK_DESFOR, C.TIPOCERT_TCE AS TIPO, C.PK_DESFORCRC, "
                          "CAST(C.FK_DESFOR AS VARCHAR(20)) AS PK_DESFOR, C.DOCNUMCRC AS NRO, "
                          "C.DATAEMICRC AS DTEMISSAO, C.DATAFIM AS DTVALIDADE")
           + L(kLinhas) + L(kJuntaFornecedor)
           + QStringLiteral("JOIN DESFORCRC C ON C.FK_DESFOR = DF.PK_DESFOR AND C.TIPOCERT_TCE IN ('01', '02', '03') ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C")) + QStringLiteral("WHERE ") + Dispensas::SQL_Do_Mes()
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL"}) + QStringLiteral(" ORDER BY 1, 2, 3");
}

// The month's responsibles, allocations, details without one (none of
// them for a year that writes those records itself), lotes, items, items of
// lotes and suppliers' certificates.
struct TDoMes {
    TDoMes(TModuloGerador& dm, const Escritores::TTabelasDISPENSA& t)
        : responsaveis(t.registros14 ? CamposCds::TLinhasPorChave()
                                     : Dispensas::Lidas_No_Mes(dm, Sql_Responsaveis(), dm.CdsAux5)),
          fichas(t.registros16 ? CamposCds::TLinhasPorChave()
                               : Dispensas::Lidas_No_Mes(dm,
                                                         Dispensas::SQL_Fichas_Dos_Processos(
                                                             dm, Dispensas::SQL_Do_Mes(),
                                                             Dispensas::TUnidadeDaFicha::PeloCodigo),
                                                         dm.CdsAux4)),
          semFicha(t.registros16 ? CamposCds::TLinhasPorChave() : Dispensas::Lidas_No_Mes(dm, Sql_Sem_Ficha(), dm.CdsAux8)),
          lotes(Dispensas::Lidas_No_Mes(dm, Sql_Lotes(), dm.CdsAux1)),
          itens(Dispensas::Lidas_No_Mes(dm, Sql_Itens(), dm.CdsAux6)),
          itensLote(Dispensas::Lidas_No_Mes(dm, Sql_Itens_Lote(), dm.cdsAux7)),
          certidoes((dm.Abrir_Consulta(Sql_Certidoes(), dm.CdsAux3, dm.Valores_Licitacoes_Mes()),
                     CamposCds::TLinhasPorChave(dm.CdsAux3, [&dm] { return campo(dm.CdsAux3, "PK_DESFOR"); })))
    {
    }
    const CamposCds::TLinhasPorChave responsaveis, fichas, semFicha, lotes, itens, itensLote, certidoes;
    // A supplier's certificates as Dispensas::Certidoes gives them: of each
    // type the first, number, issue and validity dates, nine texts.
    QStringList Certidoes(TClientDataSet& cds, const QString& pkDesfor) const
    {
        QStringList v(9);
        bool lido[3] = {false, false, false};
        for (const int n : certidoes.linhas(pkDesfor)) {
            cds.setRecNo(n);
            const int tipo = campo(cds, "TIPO").trimmed().toInt() - 1;
            if (tipo < 0 || tipo > 2 || lido[tipo])
                continue;
            lido[tipo] = true;
            v[tipo * 3] = campo(cds, "NRO");
            v[tipo * 3 + 1] = CamposCds::data(cds, "DTEMISSAO");
            v[tipo * 3 + 2] = CamposCds::data(cds, "DTVALIDADE");
        }
        return v;
    }
};

struct Gravador {
    TModuloGerador& dm;
    const Escritores::TTabelasDISPENSA& t;
    const TDoMes doMes{dm, t};
    QString pk{}, processoKwim{}, exercicio{}, nroProcesso{}, tipoProcesso{};
    bool porLote = false;
    TModuloGerador::TResponsavelEdital r{};

    TModuloGerador::TValores Chave() const
    {
        return {{QStringLiteral("PK_CADLIC"), Variant(qint64(pk.toLongLong()))}};
    }
    TValores Inicio(const char* registro) const
    {
        return {.registro = QLatin1String(registro),
                .orgao = r.orgao,
                .unidade = r.unidade,
                .exercicio = exercicio,
                .nroProcesso = nroProcesso,
                .tipoProcesso = tipoProcesso};
    }
    void linha(const TTabela& tabela, const TValores& v, TClientDataSet* item)
    {
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        if (item)
            dynamic_cast<TListasRemessa&>(dm).listaItensRemessa.append(campo(*item, "CADPRO"));
    }
    // For the records the year writes itself.
    Escritores::TProcessoDISPENSA Processo() const
    {
        return {.chave = Chave(), .processoKwim = processoKwim, .inicio = Inicio("")};
    }
    void registro10();
    void registro11();
    void registro12();
    void registro13();
    void registro14();
    void registro15();
    void registro16();
    void registro17ou20();
    TValores fornecedor(const char* registro, TClientDataSet& cds);
};

void Gravador::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    pk = campo(cds, "PK_CADLIC");
    processoKwim = campo(cds, "NROPROCESSO_KWIM");
    exercicio = campo(cds, "ANOEXERCICIOPROCESSO");
    nroProcesso = campo(cds, "NROPROCESSO");
    tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    porLote = campo(cds, "PROCESSOPORLOTE") == u"1";
    r = dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));

    TValores v = Inicio("10");
    v.tipoCadastro = campo(cds, "TIPOCADASTRO");
    v.lei = campo(cds, "LEI_LICITACAO");
    Escritores::Cabeca_DISPENSA(dm, cds, Chave(), processoKwim, v);
    dm.Gravar_Linha(Formata_Registro(*t.registro10, v), true);
}

void Gravador::registro11()
{
    TClientDataSet& cds = dm.CdsAux1;
    const std::span<const int> linhas = doMes.lotes.linhas(pk);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, int(linhas.size()), false);
    for (const int n : linhas) {
        cds.setRecNo(n);
        TValores v = Inicio("11");
        v.lote = campo(cds, "NROLOTE");
        v.dscLote = campo(cds, "DESCLOTE");
        if (v.dscLote.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
                           QStringLiteral("NÃO INFORMADO. Processo: ") + processoKwim + QStringLiteral(". Lote: ") + v.lote,
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"), false});
        linha(*t.registro11, v, nullptr);
    }
}

void Gravador::registro12()
{
    TClientDataSet& cds = dm.CdsAux6;
    const std::span<const int> linhas = doMes.itens.linhas(pk);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, int(linhas.size()), false);
    for (const int n : linhas) {
        cds.setRecNo(n);
        TValores v = Inicio("12");
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        v.nroItem = campo(cds, "NROITEM");
        linha(*t.registro12, v, &cds);
    }
}

void Gravador::registro13()
{
    TClientDataSet& cds = dm.cdsAux7;
    for (const int n : doMes.itensLote.linhas(pk)) {
        cds.setRecNo(n);
        TValores v = Inicio("13");
        v.lote = campo(cds, "NROLOTE");
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        linha(*t.registro13, v, &cds);
    }
}

// The kinds "1" to "7"; a session without its responsible gives none.
void Gravador::registro14()
{
    TClientDataSet& cds = dm.CdsAux5;
    for (const int n : doMes.responsaveis.linhas(pk)) {
        cds.setRecNo(n);
        const QString tipo = campo(cds, "TIPORESP");
        if (!(tipo > QLatin1String("0") && tipo < QLatin1String("8")))
            continue;
        TValores v = Inicio("14");
        v.tipoResponsavel = tipo;
        v.cpf = Somente_Numeros(campo(cds, "NROCPFRESP"));
        linha(*t.registro14, v, nullptr);
    }
}

void Gravador::registro15()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Cotacoes(t.loteDoItem), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        TValores v = Inicio("15");
        v.lote = campo(cds, "NROLOTE");
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        v.preco = Valor4(cds, "VLCOTPRECOSUNITARIO");
        v.quantidade = Valor4(cds, "QUANTIDADE");
        linha(*t.registro15, v, &cds);
    }
    cds.Close();
}

// A process with no allocation of a balance has neither record 16 nor the
// errors of its details without one.
void Gravador::registro16()
{
    const std::span<const int> fichas = doMes.fichas.linhas(pk);
    if (fichas.empty())
        return;
    TClientDataSet& semFicha = dm.CdsAux8;
    for (const int n : doMes.semFicha.linhas(pk)) {
        semFicha.setRecNo(n);
        dm.Gravar_Log({QString::fromUtf8(kFichas),
                       QStringLiteral("FICHA NÃO INFORMADA PARA O PROCESSO ") + campo(semFicha, "PROCLIC")
                           + QStringLiteral(", ITEM ") + campo(semFicha, "ITEM"),
                       QString::fromUtf8(kOndeFichas), false});
    }
    TClientDataSet& cds = dm.CdsAux4;
    for (const int n : fichas) {
        cds.setRecNo(n);
        const TValores v =
            Escritores::Dotacao_DISPENSA(dm, cds, Inicio("16"), processoKwim, QString::fromUtf8(kOndeFichas));
        linha(*t.registro16, v, nullptr);
    }
}

// The supplier of a line of records 17 and 20: into the package's persons,
// its certificates read, its product into the package's items.
TValores Gravador::fornecedor(const char* registro, TClientDataSet& cds)
{
    const QString codif = campo(cds, "CODIF");
    dynamic_cast<TListasRemessa&>(dm).Adicionar_Fornecedor_Remessa(codif);
    TValores v = Inicio(registro);
    Escritores::Fornecedor_DISPENSA(dm, cds, doMes.Certidoes(dm.CdsAux3, campo(cds, "PK_DESFOR")),
                                    QLatin1String(registro) == QLatin1String("17"), v);
    return v;
}

// The winners (17) of kinds 0 to 2, the accredited parties of a public call
// (20) of kinds 3 and 4.
void Gravador::registro17ou20()
{
    const bool chamada = tipoProcesso == u"3" || tipoProcesso == u"4";
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(chamada ? Sql_Credenciados(t.loteDoItem) : Sql_Fornecedores(t.loteDoItem), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        TValores v = fornecedor(chamada ? "20" : "17", cds);
        if (chamada) {
            v.dataCredenciamento = CamposCds::data(cds, "DATACREDENCIAMENTO");
            linha(*t.registro20, v, &cds);
        } else {
            v.quantidade = Valor4(cds, "QUANTIDADE");
            v.valorItem = Valor4(cds, "VALORITEM");
            linha(*t.registro17, v, &cds);
        }
    }
    cds.Close();
}

} // namespace DISPENSA_AM_

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_DISPENSA(const TTabelasDISPENSA& t)
{
    return Descrever<Dispensas::TValoresDispensa>(QStringLiteral("DISPENSA"),
        {{"10", t.registro10}, {"11", t.registro11}, {"12", t.registro12}, {"13", t.registro13}, {"14", t.registro14},
         {"15", t.registro15}, {"16", t.registro16}, {"17", t.registro17}, {"20", t.registro20}});
}

std::vector<TRegraLida> Escritores::Regras_AM_DISPENSA(const TTabelasDISPENSA& tabelas)
{
    const QString p = QStringLiteral("arquivos/AM/DISPENSA/RegistrosDispensa.h TTabelasDISPENSA");
    // Records 14 and 16 are the walk's own unless the year takes one of the
    // shared writers in their place.
    const auto escrita = [](TRegistrosDISPENSA tomada, TRegistrosDISPENSA compartilhada, const char* nome) {
        return tomada == nullptr ? QStringLiteral("nullptr")
               : tomada == compartilhada ? QString::fromLatin1(nome)
                                         : kRegraPropria;
    };
    return {Regra_Valor(p, "loteDoItem", tabelas.loteDoItem),
            TRegraLida{p, QStringLiteral("registros14"),
                       escrita(tabelas.registros14, &Responsaveis_Das_Sessoes_DISPENSA,
                               "&Responsaveis_Das_Sessoes_DISPENSA"),
                       TTipoRegra::Escolha},
            TRegraLida{p, QStringLiteral("registros16"),
                       escrita(tabelas.registros16, &Fichas_Previstas_DISPENSA, "&Fichas_Previstas_DISPENSA"),
                       TTipoRegra::Escolha}};
}

void Escritores::GeraAM_DISPENSA(TModuloGerador& dm, const TTabelasDISPENSA& tabelas)
{
    using namespace DISPENSA_AM_;
    if (!dm.Abrir_Arquivo())
        return;
    {
        const TModuloGerador::TBasesAnteriores bases(dm);
        TClientDataSet& CdsAux = dm.CdsAux;
        dm.Abrir_Consulta(Sql_Processos(), CdsAux, dm.Valores_Licitacoes_Mes());
        if (CdsAux.Eof()) {
            dm.Gravar_Arquivo_Vazio();
        } else {
            Gravador e{.dm = dm, .t = tabelas};
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
            for (CdsAux.First(); !CdsAux.Eof(); dm.Proximo_Registro()) {
                e.registro10();
                if (e.porLote)
                    e.registro11();
                e.registro12();
                if (e.porLote)
                    e.registro13();
                if (tabelas.registros14)
                    tabelas.registros14(dm, e.Processo());
                else
                    e.registro14();
                e.registro15();
                if (tabelas.registros16)
                    tabelas.registros16(dm, e.Processo());
                else
                    e.registro16();
                e.registro17ou20();
            }
            for (TClientDataSet* c : {&dm.CdsAux1, &dm.CdsAux6, &dm.cdsAux7})
                c->Close();
            dm.CdsAux3.Close();
            dm.CdsAux4.Close();
            dm.CdsAux5.Close();
            dm.CdsAux8.Close();
        }
    }
    dm.Fechar_Arquivo();
}
