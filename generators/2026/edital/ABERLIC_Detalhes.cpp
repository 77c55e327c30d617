// 5.03 ABERLIC, the records that follow a process's notice: its batches (11),
// items (12), items per batch (13), the quotes of its items (14) and its works
// (20) with their checks, the coordinates against the municipality's range.
// Records: registro11 (batches), registro12 (items), registro13 (items per
// batch), registro14 (quotes), registro20 (works).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"

#include "checks/TVerificacoesCadastro.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"

#include <functional>

namespace ABERLIC_Detalhes_ {

using CamposCds::campo;

// The processes the opening file reports: dated notice, no adhesion of an
// exercise before 2024, a tendering modality. The works selection wants the
// auction and the reverse auction at the start of the modality's name.
// Records 11 to 14 read the processes of every entity of the base: the
// record 10's process picks its rows.
QString Processos(bool modalidadeNoInicio)
{
    return QStringLiteral(" CL.DATAE IS NOT NULL AND") + TdmGERA2026::SQL_Regra_Carona() + QStringLiteral("AND")
           + TdmGERA2026::SQL_Modalidade_Licitacao(modalidadeNoInicio) + TdmGERA2026::SQL_Da_Base({"CL", "MA", "ML"});
}

const char* const kProcesso = " FROM CADLIC CL "
                              "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                              "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC ";

// The items of the process with their product.
QString Itens()
{
    return QLatin1String(kProcesso)
           + QStringLiteral("JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST ");
}

const char* const kCodItem = "COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), CE.CADPRO)";
const char* const kLote = "SUBSTRING(CP.LOTELIC FROM 5 FOR 4)";
const char* const kPorLote = "CL.DISCR7 LIKE '%GLOBAL%'";

// One works selection of record 20: the address from the works row or from
// each of its further addresses.
QString Obras(bool enderecos)
{
    const QString e = enderecos ? QStringLiteral("OE.") : QStringLiteral("OB.");
    const QString endereco = enderecos ? QStringLiteral("OE.ENDERECO AS LOGRADOURO, OE.NUMERO")
                                       : QStringLiteral("OB.LOCALIZACAO AS LOGRADOURO, OB.RUA_NUMERO AS NUMERO");
    return QStringLiteral("SELECT '20' AS TIPOREGISTRO, CL.NUMLIC, CL.PK_CADLIC, OB.NUMERO AS NROOBRA, "
                          "OB.TIPO_TCE AS CLASSEOBJETO, OB.TIPOATIV_TCE AS TIPOATIV, OB.DESCRATIV_TCE AS DESCRATIV, "
                          "DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, OB.BEMPUBLICO_TCE AS CODBEMPUBLICO, "
                          "CASE WHEN ")
           + QLatin1String(kPorLote)
           + QStringLiteral(" THEN SUBSTRING(COALESCE(LT.LOTELIC, OB.LOTELIC) FROM 5 FOR 4) END AS NROLOTE, "
                            "OB.REG_EXEC_OBRA_TCE, OB.PERC_BDI AS BDI, EXTRACT(MONTH FROM CO.DTORC) AS MESREFORC, "
                            "EXTRACT(YEAR FROM CO.DTORC) AS EXERCICIOREFORC, CL.FLG_TABELA_REF, ")
           + endereco + QStringLiteral(", ") + e + QStringLiteral("BAIRRO, ") + e
           + QStringLiteral("COMPLEMENTO AS DISTRITO, ") + e
           + QStringLiteral("CIDADE AS MUNICIPIO, OB.CEP, COALESCE(NULLIF(TRIM(") + e
           + QStringLiteral("LAT_INICIAL), ''), ") + e
           + QStringLiteral("LAT_FINAL) AS LATITUDE, COALESCE(NULLIF(TRIM(") + e
           + QStringLiteral("LONG_INICIAL), ''), ") + e + QStringLiteral("LONG_FINAL) AS LONGITUDE ")
           + QLatin1String(kProcesso)
           + QStringLiteral("JOIN CADLICITACAO LC ON LC.FK_CADLIC = CL.PK_CADLIC "
                            "LEFT JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("CP"))
           + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CP.PK_CADPROLIC ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("CD"))
           + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE_FIC CF ON CF.NUMLIC = CP.NUMLIC AND CF.ITEM = CP.ITEM "
                            "AND CF.DB = CP.DB ")
           + QStringLiteral("JOIN CADOBRA OB ON OB.DB = CL.DB AND (OB.NUMLIC = CL.NUMLIC OR OB.PROCLIC = CL.PROCLIC) "
                            "LEFT JOIN CADLOTELIC LT ON LT.PK_CADLOTELIC = CP.FK_CADLOTELIC ")
           + TdmGERA2026::SQL_Da_Base(QStringLiteral("LT"))
           + QStringLiteral("LEFT JOIN DESDIS DD ON DD.FICHA = COALESCE(CF.FICHA, CD.FICHA, CP.FICHA) AND DD.DB = CL.DB "
                            "JOIN ICADORC IC ON IC.PK_ICADORC = CP.FK_ICADORC "
                            "JOIN CADORC CO ON CO.PK_CADORC = IC.FK_CADORC ")
           + (enderecos ? QStringLiteral("JOIN CADOBRA_ENDERECOS OE ON OE.FK_CADOBRA = OB.PK_CADOBRA ") : QString())
           + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND") + Processos(true)
           + TdmGERA2026::SQL_Da_Base({"LC", "OB", "IC", "CO"})
           + (enderecos ? TdmGERA2026::SQL_Da_Base(QStringLiteral("OE")) : QString());
}

// The rows of one process in the selection's order: the dataset indexed on
// PK_CADLIC, so each process finds its own rows without a pass over all.
void Linhas_Processo(TClientDataSet& cds, qint64 chave, const std::function<void()>& porLinha)
{
    if (!cds.Active())
        return;
    if (cds.IndexFieldNames() != QLatin1String("PK_CADLIC"))
        cds.setIndexFieldNames(QStringLiteral("PK_CADLIC"));
    if (!cds.FindKey({Variant(chave)}))
        return;
    for (; !cds.Eof() && cds.FieldByName(QStringLiteral("PK_CADLIC")).AsLargeInt() == chave; cds.Next())
        porLinha();
}

// A works activity type as the court takes it: two digits.
QString Tipo_Atividade(const QString& tipo)
{
    const QString t = tipo.trimmed();
    return t.isEmpty() ? t : t.rightJustified(2, QLatin1Char('0'));
}

const char* const kObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                           "CADASTRO DE OBRAS >> ";

// The detail records of one process, with the values its record 10 worked
// out; the registration checks' connections stay open to the file's end.
struct Escritor {
    TdmGERA2026& dm;
    const TdmGERA2026::TProcessoAberlic& p;
    std::shared_ptr<void>& verificacoesMantidas;
    // The client record's municipality: its IBGE code and name.
    QString ibge, cidade;

    void erro(const QString& c, const QString& d, const QString& r) { dm.Gravar_Log({c, d, r, false}); }
    QString inicio(const char* registro) const
    {
        return Formata_Campo(QStringLiteral("TF"), 2, QLatin1String(registro))
               + Formata_Campo(QStringLiteral("TF"), 3, p.orgao) + Formata_Campo(QStringLiteral("ST"), 8, p.unidade)
               + Formata_Campo(QStringLiteral("ST"), 4, p.unidadeConsorcio)
               + Formata_Campo(QStringLiteral("ST"), 4, p.exercicio)
               + Formata_Campo(QStringLiteral("ST"), 16, p.nroProcesso);
    }
    void registro11();
    void registro12();
    void registro13();
    void registro14();
    void registro20();
};

} // namespace ABERLIC_Detalhes_

void TdmGERA2026::Abrir_Detalhes_ABERLIC()
{
    using namespace ABERLIC_Detalhes_;
    const QString codItem = QLatin1String(kCodItem);
    const QString lote = QLatin1String(kLote);
    // Record 11: the batches of a process by batch.
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + lote
                       + QStringLiteral(" AS NROLOTE, LT.DESCR AS DESCLOTE") + QLatin1String(kProcesso)
                       + QStringLiteral("JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC "
                                        "LEFT JOIN CADLOTELIC LT ON LT.FK_CADLIC = CL.PK_CADLIC "
                                        "AND LT.PK_CADLOTELIC = CP.FK_CADLOTELIC ")
                       + SQL_Da_Base(QStringLiteral("LT")) + QStringLiteral("WHERE CP.LOTELIC IS NOT NULL AND ")
                       + QLatin1String(kPorLote) + QStringLiteral(" AND") + Processos(false)
                       + SQL_Da_Base(QStringLiteral("CP")) + QStringLiteral(" ORDER BY 1, 2"),
                   CdsAux1);
    // Record 12: the items; the item number is that of the product's first row.
    Abrir_Consulta(QStringLiteral("SELECT CL.PK_CADLIC, ") + codItem
                       + QStringLiteral(" AS CODITEM, CP.CADPRO, (SELECT FIRST 1 X.ITEM_AG FROM CADPROLIC X "
                                        "WHERE X.NUMLIC = CL.NUMLIC AND X.CADPRO = CP.CADPRO AND X.DB = CL.DB "
                                        "ORDER BY X.ITEM, X.PK_CADPROLIC) AS NROITEM")
                       + Itens() + QStringLiteral("WHERE") + Processos(false) + SQL_Da_Base({"CP", "CE"})
                       + QStringLiteral(" GROUP BY CL.PK_CADLIC, CL.NUMLIC, CL.DB, ") + codItem
                       + QStringLiteral(", CP.CADPRO ORDER BY 1, 4, 2"),
                   CdsAux2);
    // Record 13: the items of each batch.
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + lote + QStringLiteral(" AS NROLOTE, ") + codItem
                       + QStringLiteral(" AS CODITEM") + Itens() + QStringLiteral("WHERE CP.LOTELIC IS NOT NULL AND ")
                       + QLatin1String(kPorLote) + QStringLiteral(" AND") + Processos(false)
                       + SQL_Da_Base({"CP", "CE"}) + QStringLiteral(" ORDER BY 1, 2, 3"),
                   CdsAux3);
    // Record 14: the quotes, the quantities summed per unit value.
    const QString loteGlobal = QStringLiteral("CASE WHEN ") + QLatin1String(kPorLote) + QStringLiteral(" THEN ") + lote
                              + QStringLiteral(" END");
    Abrir_Consulta(QStringLiteral("SELECT CL.PK_CADLIC, ") + loteGlobal + QStringLiteral(" AS NROLOTE, ") + codItem
                       + QStringLiteral(" AS CODITEM, CP.CADPRO, CO.PK_CADORC, CO.NUMORC, CO.DTORC AS DTCOTACAO, "
                                        "CP.VAMED1 AS VLITEM, ML.DESCMODLEI, SUM(CP.QUAN1) AS QUANTIDADE")
                       + Itens()
                       + QStringLiteral("JOIN ICADORC IC ON IC.PK_ICADORC = CP.FK_ICADORC "
                                        "JOIN CADORC CO ON CO.PK_CADORC = IC.FK_CADORC WHERE")
                       + Processos(false) + SQL_Da_Base({"CP", "CE", "IC", "CO"})
                       + QStringLiteral(" GROUP BY CL.PK_CADLIC, ") + loteGlobal + QStringLiteral(", ") + codItem
                       + QStringLiteral(", CP.CADPRO, CO.PK_CADORC, CO.NUMORC, CO.DTORC, CP.VAMED1, ML.DESCMODLEI "
                                        "ORDER BY 1, 2, 3, 7, 5, 8"),
                   CdsAux4);
    // Record 20: the works with their own address and each further one; a row
    // repeated through the items, their budget lines or a second address
    // comes once.
    Abrir_Consulta(Obras(false) + QStringLiteral(" UNION ") + Obras(true)
                       + QStringLiteral(" ORDER BY 1, 2, 4, 17, 18, 19, 20, 21, 22, 23, 24, 11, 8, 9, 14, 15, 5, 6, 7, "
                                      "10, 12, 13, 16"),
                   cds10, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
}

void TdmGERA2026::Gravar_Detalhes_ABERLIC(const TProcessoAberlic& p)
{
    using namespace ABERLIC_Detalhes_;
    bool numero = false;
    const qint64 chave = p.pkCadlic.trimmed().toLongLong(&numero);
    if (!numero)
        return;
    const bool cliente = DM && DM->CadCli;
    ABERLIC_Detalhes_::Escritor e{*this, p, m_verificacoesMantidas, cliente ? DM->CadCli->Cidade_IBGE() : QString(),
                                  cliente ? DM->CadCli->CIDADE() : QString()};
    Linhas_Processo(CdsAux1, chave, [&] { e.registro11(); });
    Linhas_Processo(CdsAux2, chave, [&] { e.registro12(); });
    Linhas_Processo(CdsAux3, chave, [&] { e.registro13(); });
    Linhas_Processo(CdsAux4, chave, [&] { e.registro14(); });
    Linhas_Processo(cds10, chave, [&] { e.registro20(); });
}

void ABERLIC_Detalhes_::Escritor::registro11()
{
    TClientDataSet& cds = dm.CdsAux1;
    const QString lote = campo(cds, "NROLOTE");
    const QString descricao = campo(cds, "DESCLOTE");
    if (descricao.trimmed().isEmpty())
        erro(QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
             QStringLiteral("NÃO INFORMADO. Processo: ") + p.processoKwim + QStringLiteral(". Lote: ") + lote,
             QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"));
    dm.Gravar_Linha(inicio("11") + Formata_Campo(QStringLiteral("ST"), 4, lote)
                    + Formata_Campo(QStringLiteral("ST"), 250, descricao));
}

void ABERLIC_Detalhes_::Escritor::registro12()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Gravar_Linha(inicio("12") + Formata_Campo(QStringLiteral("ST"), 15, Somente_Numeros(campo(cds, "CODITEM")))
                    + Formata_Campo(QStringLiteral("ST"), 5, campo(cds, "NROITEM")));
}

void ABERLIC_Detalhes_::Escritor::registro13()
{
    TClientDataSet& cds = dm.CdsAux3;
    const QString lote = campo(cds, "NROLOTE");
    if (lote.trimmed().isEmpty())
        return;
    dm.Gravar_Linha(inicio("13") + Formata_Campo(QStringLiteral("ST"), 4, lote)
                    + Formata_Campo(QStringLiteral("ST"), 15, Somente_Numeros(campo(cds, "CODITEM"))));
}

void ABERLIC_Detalhes_::Escritor::registro14()
{
    TClientDataSet& cds = dm.CdsAux4;
    QString unitario = p.criterioAdjudicacao == QLatin1String("2")
                           ? Formata_Valor(0, 4)
                           : Formata_Valor(cds.FieldByName(QStringLiteral("VLITEM")).AsFloat(), 4);
    QString minimo;
    // An auction sells: its item value is the minimum price of the goods.
    if (campo(cds, "DESCMODLEI").toUpper().contains(QLatin1String("LEIL"))) {
        minimo = unitario;
        unitario = QStringLiteral("0,00");
    }
    dm.Gravar_Linha(inicio("14") + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "NROLOTE"))
                    + Formata_Campo(QStringLiteral("ST"), 15, Somente_Numeros(campo(cds, "CODITEM")))
                    + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(cds, "DTCOTACAO"))
                    + Formata_Campo(QStringLiteral("VL"), 6, QString())
                    + Formata_Campo(QStringLiteral("VL4"), 15, unitario)
                    + Formata_Campo(QStringLiteral("VL4"), 14,
                                 Formata_Valor(cds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4))
                    + Formata_Campo(QStringLiteral("VL"), 14, minimo));
}

void ABERLIC_Detalhes_::Escritor::registro20()
{
    TClientDataSet& cds = dm.cds10;
    const QString obras = QString::fromUtf8(kObras);
    const QString obra = campo(cds, "NROOBRA");
    const QString classe = campo(cds, "CLASSEOBJETO");
    const QString tipo = Tipo_Atividade(campo(cds, "TIPOATIV"));
    const QString descricaoAtividade = campo(cds, "DESCRATIV");
    QString tipoObra, descricaoObra, tipoServico, descricaoServico, tipoEspecial, descricaoEspecial;
    if (classe == QLatin1String("1")) {
        tipoObra = tipo;
        if (tipo == QLatin1String("99"))
            descricaoObra = QStringLiteral("Outras atividades da obra");
    } else if (classe == QLatin1String("2")) {
        tipoServico = tipo;
        if (tipo == QLatin1String("99"))
            descricaoServico = descricaoAtividade;
    } else if (classe == QLatin1String("3")) {
        tipoEspecial = tipo;
        if (tipo == QLatin1String("99"))
            descricaoEspecial = descricaoAtividade;
    }
    const QString funcao = campo(cds, "CODFUNCAO");
    const QString subfuncao = campo(cds, "CODSUBFUNCAO");
    const QString bemPublico = campo(cds, "CODBEMPUBLICO");
    const QString regime = p.naturezaObjeto == QLatin1String("1") ? campo(cds, "REG_EXEC_OBRA_TCE") : QString();
    const bool semBdi = cds.FieldByName(QStringLiteral("BDI")).IsNull();
    const QString bdi = semBdi ? QString() : CamposCds::valor(cds, "BDI");
    const QString mes = campo(cds, "MESREFORC");
    const QString ano = campo(cds, "EXERCICIOREFORC");
    const QString logradouro = campo(cds, "LOGRADOURO");
    const QString cep = Somente_Numeros(campo(cds, "CEP"));
    const QString latitude = campo(cds, "LATITUDE");
    const QString longitude = campo(cds, "LONGITUDE");
    QString municipio = campo(cds, "MUNICIPIO");
    if (cds.FieldByName(QStringLiteral("MUNICIPIO")).IsNull())
        municipio = cidade;

    const QString daObra = QStringLiteral(" OBRA NÚMERO: ") + obra;
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.") + daObra;
    if (funcao.trimmed().isEmpty() || subfuncao.trimmed().isEmpty())
        erro(QStringLiteral("(20) FUNÇÃO/SUBFUNÇÃO"),
             QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + p.processoKwim + daObra,
             QStringLiteral("INFORMAR EM: MÓDULO COMPRAS >> CAD. LICITAÇÃO >> FASES >> ITENS >> CLASSIFICAÇÃO "
                            "DE FICHAS"));
    if (bemPublico.isEmpty())
        erro(QStringLiteral("(20) CÓDIGO DO BEM PÚBLICO"), naoInformado,
             obras + QStringLiteral("ABA TCE >> CAMPO \"BEM PÚBLICO\""));
    if (regime.isEmpty())
        erro(QStringLiteral("(20) REGIME EXECUÇÃO OBRAS"), QStringLiteral("NÃO INFORMADO NA") + daObra,
             obras + QStringLiteral("ABA TCE"));
    if (semBdi)
        erro(QStringLiteral("(20) PERCENTUAL DA BONIFICAÇÃO E DESPESAS INDIRETAS (BDI)"), naoInformado,
             obras + QStringLiteral("ABA TCE >> CAMPO \"BDI\""));
    if (mes.isEmpty() || ano.isEmpty())
        erro(QStringLiteral("(20) REFERÊNCIA DO ORÇAMENTO"),
             QStringLiteral("NÃO INFORMADO A COTAÇÃO DO PROCESSO NRO: ") + p.processoKwim + daObra,
             QStringLiteral("INFORMAR EM: MÓDULO COMPRAS >> CAD. LICITAÇÃO >> FASES >> ITENS >> "
                            "SOLICITAÇÕES/COTAÇÕES"));
    if (logradouro.isEmpty())
        erro(QStringLiteral("(20) LOGRADOURO"), naoInformado,
             obras + QStringLiteral("ABA DADOS >> CAMPO \"LOCALIZAÇÃO DA OBRA\""));
    if (cep.isEmpty())
        erro(QStringLiteral("(20) CEP"), naoInformado, obras + QStringLiteral("ABA DADOS >> CAMPO \"CEP\""));
    // A coordinate of the court's nine characters is tested against the
    // municipality's range, when the client record names its municipality.
    const auto coordenada = [&](const QString& valor, bool ehLatitude) {
        const QString rotulo = ehLatitude ? QStringLiteral("(20) LATITUDE") : QStringLiteral("(20) LONGITUDE");
        const QString conserto = obras
                                 + (ehLatitude ? QStringLiteral("ABA DADOS ADICIONAIS >> CAMPO \"LATITUDE INICIAL\"")
                                               : QStringLiteral("ABA DADOS ADICIONAIS >> CAMPO \"LONGITUDE INICIAL\""));
        const QString v = valor.trimmed();
        if (v.size() != 9) {
            erro(rotulo, QStringLiteral("Não informado, ou formato inválido.") + daObra, conserto);
            return;
        }
        if (ibge.trimmed().isEmpty() || !DM)
            return;
        TVerificacoesCadastro& regras = *DM->GetclVerificacoesCadastro();
        if (!verificacoesMantidas)
            verificacoesMantidas = std::make_shared<TVerificacoesCadastro::TConexoesMantidas>(regras);
        if (ehLatitude ? regras.LatitudePermitida(ibge, v) : regras.LongitudePermitida(ibge, v))
            return;
        erro(rotulo,
             QStringLiteral("Fora do intervalo permitido para ") + cidade + QStringLiteral(". ")
                    + (ehLatitude ? regras.GetIntervaloLatitude(ibge) : regras.GetIntervaloLongitude(ibge))
                    + QLatin1Char('.') + daObra,
             conserto);
    };
    coordenada(latitude, true);
    coordenada(longitude, false);
    if (dm.Consorcio() && ibge.trimmed().size() != 7)
        erro(QStringLiteral("(20) CÓD.IBGE MUNICÍPIO"),
             QStringLiteral("NO CASO DE CONSÓRCIO/ENTIDADE ESTADUAL INFORMAR CÓDIGO IBGE MUNICÍPIO (7 DIGITOS)!"),
             QStringLiteral("INFORMAR NO CADASTRO DO CLIENTE"));

    dm.Gravar_Linha(
        inicio("20") + Formata_Campo(QStringLiteral("ST"), 1, classe) + Formata_Campo(QStringLiteral("ST"), 2, tipoObra)
        + Formata_Campo(QStringLiteral("ST"), 150, descricaoObra) + Formata_Campo(QStringLiteral("ST"), 2, tipoServico)
        + Formata_Campo(QStringLiteral("ST"), 150, descricaoServico)
        + Formata_Campo(QStringLiteral("ST"), 2, tipoEspecial)
        + Formata_Campo(QStringLiteral("ST"), 150, descricaoEspecial) + Formata_Campo(QStringLiteral("TF"), 2, funcao)
        + Formata_Campo(QStringLiteral("ST"), 3, subfuncao) + Formata_Campo(QStringLiteral("TF"), 4, bemPublico)
        + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "NROLOTE"))
        + Formata_Campo(QStringLiteral("ST"), 1, regime) + Formata_Campo(QStringLiteral("VL"), 5, bdi)
        + Formata_Campo(QStringLiteral("TF"), 2, mes) + Formata_Campo(QStringLiteral("TF"), 4, ano)
        + Formata_Campo(QStringLiteral("ST"), 1,
                        campo(cds, "FLG_TABELA_REF") == QLatin1String("S") ? QStringLiteral("1")
                                                                           : QStringLiteral("2"))
        + Formata_Campo(QStringLiteral("ST"), 100, logradouro)
        + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "NUMERO"))
        + Formata_Campo(QStringLiteral("ST"), 100, campo(cds, "BAIRRO"))
        + Formata_Campo(QStringLiteral("ST"), 100, campo(cds, "DISTRITO"))
        + Formata_Campo(QStringLiteral("ST"), 50, municipio) + Formata_Campo(QStringLiteral("ST"), 8, cep)
        + Formata_Campo(QStringLiteral("ST"), 9, latitude) + Formata_Campo(QStringLiteral("ST"), 9, longitude)
        + Formata_Campo(QStringLiteral("ST"), 7, dm.Consorcio() ? ibge : QString()));
}
