#include "generators/common/arquivos/AM/Homologados.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

namespace Homologados {

using CamposCds::campo;

const char* const kCriterio = "CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' WHEN CL.REGISTROPRECO = 'S' THEN '2' "
                              "ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                              "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                              "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' "
                              "WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1' "
                              "THEN '4' ELSE '3' END AS CRITERIOADJUDICACAO";
const char* const kLance = "CP.SUBEM = 1";
const char* const kLanceOriginal = "COALESCE(CP.SUBEM_ORIGEM, CP.SUBEM) = 1";
const char* const kInscricao = "DF.INSMF";
const char* const kAudesp = "DF.AUDESP_NUMERO";
QString Com_Lote_Por_Lote(const QString& selecao, const QString& ordem)
{
    return QStringLiteral("SELECT X.*, CASE WHEN EXISTS (SELECT 1 FROM CADLIC PL WHERE PL.NUMLIC = X.NUMLIC "
                          "AND PL.DISCR7 LIKE '%GLOBAL%'")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PL"))
           + QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM CADPROLIC LL WHERE LL.NUMLIC = X.NUMLIC "
                            "AND LL.LOTELIC IS NULL")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("LL"))
           + QStringLiteral(") THEN X.NROLOTE END AS NROLOTEPORLOTE FROM (") + selecao + QStringLiteral(") X ORDER BY ")
           + ordem;
}

TListasRemessa& Listas(TModuloGerador& dm)
{
    return dynamic_cast<TListasRemessa&>(dm);
}

const TTabela& Tabela20()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "percDesconto", .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
    };
    return t;
}

const TTabela& Tabela50()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "indDesoneracaoFolha", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::desoneracao>},
        {.nome = "vlGlobal", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::valorGlobal>},
    };
    return t;
}

TTabela Com_Inicio12(const char16_t* tipoOrgao, std::initializer_list<TTabela::value_type> resto)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = tipoOrgao, .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
    };
    t.insert(t.end(), resto);
    return t;
}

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

// Records 20 and 30 alike: the discount of a supplier's item or lote, the
// body not zero-padded.
TTabela Desconto12(const char* nome)
{
    return Com_Inicio12(u"ST", {
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = nome, .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
    });
}

const TTabela& Desconto20_12()
{
    static const TTabela t = Desconto12("percDesconto");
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

const TTabela& Homologacao10_12()
{
    static const TTabela t = Com_Inicio12(u"TF", {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlHomologacao", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
    });
    return t;
}

const TTabela& Homologacao40_12()
{
    static const TTabela t = Com_Inicio12(u"TF", {
        {.nome = "dtHomologacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::data>},
        {.nome = "dtAdjudicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAdjudicacao>},
    });
    return t;
}

QString Condicoes()
{
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND CL.COMP = '3' AND CL.DTHOM IS NOT NULL "
                          "AND COALESCE(CL.CARONA, 'N') <> 'S' "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM) "
                          "AND (CL.LICIT LIKE 'MAT / SERV%' OR CL.LICIT LIKE 'OBRA%' OR CL.LICIT LIKE 'LEIL%' "
                          "OR CL.LICIT LIKE 'PREGÃO%') AND CL.LICIT NOT LIKE '%DISPENSA%' ")
           + TModuloGerador::SQL_Da_Base({"CL"});
}

QString Itens(const QString& juncoes, const char* subitem)
{
    return QStringLiteral(" FROM CADPRO CP JOIN CADLIC CL ON CL.NUMLIC = CP.NUMLIC "
                          "JOIN CADEST CE ON CE.CADPRO = CP.CADPRO "
                          "JOIN CADPROLIC_DETALHE CD ON CD.NUMLIC = CP.NUMLIC AND CD.ITEM = CP.ITEM "
                          "AND CD.CADPRO = CP.CADPRO "
                          "JOIN CADPROLIC CPL ON CPL.NUMLIC = CD.NUMLIC AND CPL.ITEM = CD.ITEM_CADPROLIC ")
           + juncoes + QStringLiteral("LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF")
           + TModuloGerador::SQL_Da_Base({"DF"}) + QStringLiteral(" WHERE ") + QLatin1String(subitem)
           + QStringLiteral(" AND") + Condicoes() + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL"});
}

QString Colunas(const char* registro, const char* codif, const char* documento, bool soSemLote)
{
    const auto semLote = [&](const QString& expressao) {
        return soSemLote ? QStringLiteral("CASE WHEN CPL.LOTELIC IS NULL THEN %1 END").arg(expressao) : expressao;
    };
    return QStringLiteral("'%1' AS TIPOREGISTRO, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) AS NROLOTE, %2 AS CODITEM, %3 AS CADPRO, ")
               .arg(QLatin1String(registro), semLote(QLatin1String(ItensLicitacao::kCodItem)),
                    semLote(QStringLiteral("CE.CADPRO")))
           + QStringLiteral("CL.PROCLIC, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, %1 AS CODIF, "
                            "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
                            "CASE WHEN DF.CODTIP IN ('02', '01') THEN %2 ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
                            "AS NRODOCUMENTO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
                 .arg(QLatin1String(codif), QLatin1String(documento));
}

TResponsavel Cada_Um(const TModuloGerador& dm, TClientDataSet& cds)
{
    return dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                      campo(cds, "EXERCICIOHOMOLOGACAO"));
}

TResponsavel Ambos(const TModuloGerador& dm, TClientDataSet& cds)
{
    TResponsavel r{campo(cds, "ORGAORESP").trimmed(), campo(cds, "UNIDRESP").trimmed(), QString()};
    const QString ano = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    if ((!r.orgao.isEmpty() && !r.unidade.isEmpty()) || ano.isEmpty())
        return r;
    if (ano < dm.AnoAtu) {
        const int k = dm.AnoAtu.toInt() - ano.toInt();
        return {dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), k),
                dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), k), QString()};
    }
    return {dm.CodOrgao_Resplic, dm.CodUnid_Resplic, QString()};
}

TResponsavel Ambos_Qualquer_Ano(const TModuloGerador& dm, TClientDataSet& cds)
{
    TResponsavel r{campo(cds, "ORGAORESP").trimmed(), campo(cds, "UNIDRESP").trimmed(), QString()};
    const QString ano = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    if ((!r.orgao.isEmpty() && !r.unidade.isEmpty()) || ano.isEmpty())
        return r;
    if (ano < dm.AnoAtu) {
        const auto base = dm.Resplic_Do_Exercicio(ano);
        if (!base)
            return {dm.CodOrgao_Resplic, dm.CodUnid_Resplic, QString()};
        if (base->encontrada)
            return {base->orgao, base->unidade, QString()};
        return r;
    }
    return {dm.CodOrgao_Resplic, dm.CodUnid_Resplic, QString()};
}

TValores Valores(const TModuloGerador& dm, const char* registro, TClientDataSet& cds, TRegraResponsavel regra)
{
    return ItensLicitacao::Valores_Item(registro, QString(), regra(dm, cds), cds);
}

void Fornecedor(TModuloGerador& dm, TClientDataSet& cds)
{
    // An empty code is no person the persons file could describe.
    const QString codif = campo(cds, "CODIF");
    if (!Texto_Em_Branco(codif))
        Listas(dm).Adicionar_Fornecedor_Remessa(codif);
}

QString Final()
{
    return QStringLiteral("LEFT JOIN CADPRO_FINAL CF ON CF.NUMLIC = CP.NUMLIC AND CF.ULT_SESSAO = CP.ULT_SESSAO "
                          "AND CF.ITEMP = CP.ITEMP AND CF.SUBEM = CP.SUBEM")
           + TModuloGerador::SQL_Da_Base({"CF"}) + QStringLiteral(" ");
}

QString Selecao20(const char* subitem, const char* condicao)
{
    return Com_Lote_Por_Lote(QStringLiteral("SELECT DISTINCT ") + Colunas("20", "DF.CODIF", kInscricao, true)
                                 + QStringLiteral("CF.PERCF") + Itens(Final(), subitem) + QLatin1String(condicao)
                                 + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%'"),
                             QStringLiteral("2, 3, 4, 5, 6, 11, 13"));
}

QString Selecao50(const char* subitem)
{
    return Com_Lote_Por_Lote(QStringLiteral("SELECT DISTINCT ") + Colunas("50", "DF.CODIF", kAudesp)
                                 + QStringLiteral("'2' AS INDIDESONERAFOLHA, CF.VATOF") + Itens(Final(), subitem)
                                 + QStringLiteral(" AND CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' "
                                                  "AND COALESCE(CL.ESPECIETCE, '2') = '1' AND CF.VATOF > 0"),
                             QStringLiteral("3, 4, 6, 5, 11"));
}

void Gravar_Registros50(TModuloGerador& dm, const QString& sql, TClientDataSet& cds, TRegraResponsavel regra,
                        const TTabela& tabela)
{
    dm.Abrir_Consulta(sql, cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
        Fornecedor(dm, cds);
        TValores v = Valores(dm, "50", cds, regra);
        Verificar_Tipo_Documento(dm, cds);
        v.desoneracao = campo(cds, "INDIDESONERAFOLHA");
        v.valorGlobal = Valor(cds, "VATOF", 2);
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

void Julgamento40(TModuloGerador& dm, const TTabela& tabela, const QString& proclic, const TValores& v)
{
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Processo: ") + proclic;
    const QString fases =
        QStringLiteral("INFORMAR EM COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO");
    if (Texto_Em_Branco(v.data))
        dm.Gravar_Log({QStringLiteral("(40) DATA DO JULGAMENTO"), naoInformado, fases, false});
    if (Texto_Em_Branco(v.presenca))
        dm.Gravar_Log(
            {QStringLiteral("(40) HOUVE A PRESENÇA DOS PREPOSTOS DOS LICITANTES?"), naoInformado, fases, false});
    if (Texto_Em_Branco(v.renuncia))
        dm.Gravar_Log({QStringLiteral("(40) HOUVE RENÚNCIA A PRAZO RECURSAL?"), naoInformado, fases, false});
    dm.Gravar_Linha(Formata_Registro(tabela, v), true);
    ++dm.Contador;
}

void Registros30_Vazios(TModuloGerador& dm, const TTabela& tabela)
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(QStringLiteral("SELECT T.EMPRESA FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA"), cds,
                      {{QStringLiteral("EMPRESA"), Variant(QStringLiteral("0"))}});
    for (cds.First(); !cds.Eof(); cds.Next()) {
        for (const char* legenda : {"(30) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO",
                                    "(30) NÚMERO DO PROCESSO LICITATÓRIO", "(30) TIPO DO DOCUMENTO",
                                    "(30) NÚMERO DO DOCUMENTO", "(30) CÓDIGO DO ITEM"})
            dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString(), false});
        dm.Gravar_Linha(
            Formata_Registro(tabela, TValores{.registro = QStringLiteral("30"), .percentual = QStringLiteral("0")}),
            true);
        ++dm.Contador;
    }
    cds.Close();
}

void Terminar(TModuloGerador& dm)
{
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    for (TClientDataSet* cds : {&dm.CdsAux, &dm.CdsAux1, &dm.CdsAux3, &dm.CdsAux4})
        cds->Close();
}

// The homologated lines (of the bid by `subitem`) of the processes with a
// procurement record, summed per supplier and price; the supplier is the
// line's own, with a contract of its process when it has one (one per
// supplier, however many: the line is sent once).
QString Selecao_Homologados10(const char* subitem)
{
    return Com_Lote_Por_Lote(QStringLiteral("SELECT ") + Colunas("10", "CP.CODIF", kInscricao)
           + QStringLiteral("CP.VAUN1 AS VLHOMOLOGACAO, CL.GERA_CONTRATO_TCE, CON.CODIGO AS CONTRATO, ")
           + QLatin1String(kCriterio) + QStringLiteral(", SUM(CP.QUAN1) AS QUANTIDADE")
           + Itens(QStringLiteral("JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC")
                          + TModuloGerador::SQL_Da_Base({"LIC"})
                          + QStringLiteral(" LEFT JOIN (SELECT C.NUMLIC, C.CODIF, MAX(C.CODIGO) AS CODIGO "
                                           "FROM CONTRATOS C WHERE C.NUMLIC IS NOT NULL")
                          + TModuloGerador::SQL_Da_Base({"C"})
                          + QStringLiteral(" GROUP BY 1, 2) CON ON CON.NUMLIC = LIC.NLICITACAO "
                                           "AND CON.CODIF = CP.CODIF "),
                      subitem)
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19"),
                             QStringLiteral("2, 3, 4, 5, 6, 11, 13, 15"));
}

// The processes of the month with a procurement record, by year and number
// (the court reads no order).
QString Selecao_Homologados40()
{
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, CL.REGISTROPRECO "
                          "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.NUMLIC = LIC.NUMLIC WHERE")
           + Condicoes() + TModuloGerador::SQL_Da_Base({"LIC"}) + QStringLiteral(" ORDER BY 2, 3, 1");
}

void Homologado10(TModuloGerador& dm, const THomologacao& h, TClientDataSet& cds)
{
    Listas(dm).listaItensRemessa << campo(cds, "CADPRO");
    Fornecedor(dm, cds);
    TValores v = Valores(dm, "10", cds, h.regra);
    v.quantidade = Valor(cds, "QUANTIDADE", 4);
    v.preco = Valor(cds, "VLHOMOLOGACAO", 4);
    if (campo(cds, "GERA_CONTRATO_TCE").trimmed() == QLatin1String("1") && campo(cds, "CONTRATO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("CONTRATO"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR CONTRATO PARA O FORNECEDOR: CÓDIGO ") + campo(cds, "CODIF")
                           + QStringLiteral(" DOCUMENTO: ") + campo(cds, "NRODOCUMENTO")
                           + QStringLiteral(" DO PROCESSO LICITATÓRIO: ") + campo(cds, "PROCLIC"),
                       true});
    Verificar_Tipo_Documento(dm, cds);
    dm.Gravar_Linha(Formata_Registro(*h.registro10, v), true);
    ++dm.Contador;
}

void Homologados20(TModuloGerador& dm, const THomologacao& h, TClientDataSet& cds)
{
    dm.Abrir_Consulta(Selecao20(h.lance, ""), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        Fornecedor(dm, cds);
        TValores v = Valores(dm, "20", cds, h.regra);
        Verificar_Registro_20(dm, cds);
        Verificar_Tipo_Documento(dm, cds);
        v.percentual = Valor(cds, "PERCF", 2);
        dm.Gravar_Linha(Formata_Registro(*h.registro20, v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

// A price registration is adjudicated with each purchase.
void Homologados40(TModuloGerador& dm, const THomologacao& h, TClientDataSet& cds)
{
    dm.Abrir_Consulta(Selecao_Homologados40(), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        TValores v = Valores(dm, "40", cds, h.regra);
        v.data = CamposCds::data(cds, "DTHOMOLOGACAO");
        if (campo(cds, "REGISTROPRECO").trimmed() != QLatin1String("S"))
            v.dataAdjudicacao = CamposCds::data(cds, "DTADJUDICACAO");
        dm.Gravar_Linha(Formata_Registro(*h.registro40, v), true);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
    }
}

void Escrever_Homologacao(TModuloGerador& dm, const THomologacao& h)
{
    if (!dm.Abrir_Arquivo())
        return;
    const TModuloGerador::TBasesAnteriores bases(dm);
    TClientDataSet& CdsAux = dm.CdsAux;
    dm.Contador = 0;
    dm.Abrir_Consulta(Selecao_Homologados10(h.lance10), CdsAux, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        // The lowest global price of a works process (a public call aside)
        // goes in 50 only.
        const bool global = campo(CdsAux, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("3")
                            && campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() == QLatin1String("4");
        if (!global)
            Homologado10(dm, h, CdsAux);
        dm.Proximo_Registro();
    }
    Homologados20(dm, h, dm.CdsAux1);
    if (h.registro30)
        h.registro30(dm);
    Homologados40(dm, h, dm.CdsAux3);
    Gravar_Registros50(dm, Selecao50(h.lance), dm.CdsAux4, h.regra, *h.registro50);
    Terminar(dm);
    dm.Fechar_Arquivo();
}

// One row per process and opinion signed by a CPF holder, of the processes
// with a winning final price and a procurement record.
QString Selecao_Pareceres(const QString& condicoes)
{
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

void Escrever_Pareceres(TModuloGerador& dm, TRegraResponsavel regra, const TTabelaParecer& tabela)
{
    Escrever_Pareceres(dm, Selecao_Pareceres(Condicoes()), regra, tabela);
}

void Escrever_Pareceres(TModuloGerador& dm, const QString& sql, TRegraResponsavel regra, const TTabelaParecer& tabela)
{
    if (!dm.Abrir_Arquivo())
        return;
    const TModuloGerador::TBasesAnteriores bases(dm);
    TClientDataSet& CdsAux = dm.CdsAux;
    dm.Abrir_Consulta(sql, CdsAux, dm.Valores_Licitacoes_Mes());
    if (CdsAux.IsEmpty()) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const ItensLicitacao::TValoresParecer v = ItensLicitacao::Valores_Parecer(CdsAux, regra(dm, CdsAux));
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}


} // namespace Homologados
