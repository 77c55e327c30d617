// The works and address records of the tenders' summary, shared by the
// years that write them alike.
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"

#include "generators/common/modulo/TModuloEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/arquivos/EDITAL/DocumentosEdital.h"

#include <algorithm>

namespace ObrasLicitacao {

using CamposCds::campo;

const char* const kProcesso = " FROM CADLIC CL JOIN CADLICITACAO C ON C.FK_CADLIC = CL.PK_CADLIC ";

// The tenders of the entity with a notice publication in the month.
QString Processos_Do_Mes(bool apenasObras)
{
    return QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
           + TModuloEdital::SQL_Modalidades_Por_Texto()
           + QStringLiteral("AND EXISTS (SELECT 1 FROM PUBLICLIC P WHERE P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' "
                            "AND P.DTPUB BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ")
           + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
           + TModuloGerador::SQL_Da_Base({"CL", "C"});
}

QString Colunas_Processo_Publicado()
{
    return QStringLiteral(
            "CL.NUMLIC, PUB.CODPUBL, PUB.NROPUBL, PUB.DTPUB, "
            "CASE WHEN CL.COMP IN ('4', '7') THEN '3' "
            "WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF <= PUB.DTPUB THEN '2' ELSE '1' END "
            "AS TIPOCADASTRO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
            "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
            "CL.UNIDADE_TCE AS UNIDRESP, CL.MOTIVO AS MOTIVOANULA, ")
        + TModuloEdital::SQL_Codigo_Modalidade_Por_Texto()
        + QStringLiteral(
            " AS CODMODALIDADELICITACAO, CL.NUMPRO AS NROEDITAL, CL.ANOMOD AS EXERCICIOEDITAL, "
            "CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END "
            "AS NATUREZAPROCEDIMENTO, "
            "CASE WHEN UPPER(PUB.TIPOPUBL) LIKE '%DIARIO OFICIAL%' THEN PUB.DTPUB END AS DTPUBLICACAOEDITALDO, "
            "CASE WHEN CL.DISCR7 LIKE '%MAIOR PRECO%' THEN '4' WHEN CL.DISCR7 LIKE '%TECNICA E PRECO%' THEN '3' "
            "WHEN CL.DISCR7 LIKE '%MELHOR TECNICA%' THEN '2' ELSE '1' END AS TIPOLICITACAO, "
            "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, CL.DISCR AS OBJETO, "
            "CASE SUBSTRING(TRIM(OB.REG_EXEC) FROM 1 FOR 2) WHEN '02' THEN '1' WHEN '03' THEN '2' WHEN '05' THEN '3' "
            "WHEN '04' THEN '4' WHEN '01' THEN '5' END AS REGIMEEXECUCAOOBRAS, ");
}

std::vector<TRegraLida> Regras_Processos_Publicados(const QString& publicacoes, const std::vector<const char*>& chave,
                                                    bool caronaEmBrancoComoN)
{
    const QString p = QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h Processos_Publicados");
    QStringList colunas;
    for (const char* c : chave)
        colunas << QLatin1String(c);
    return {TRegraLida{p, QStringLiteral("publicacoes"), QLatin1Char('"') + publicacoes + QLatin1Char('"'),
                       TTipoRegra::Consulta, Processos_Publicados(false, publicacoes, chave, caronaEmBrancoComoN)},
            Regra_Valor(p, "chave", colunas.join(QStringLiteral(", "))),
            Regra_Valor(p, "caronaEmBrancoComoN", caronaEmBrancoComoN)};
}

QString Processos_Publicados(bool apenasObras, const QString& publicacoes, const std::vector<const char*>& chave,
                             bool caronaEmBrancoComoN)
{
    const QString processos =
        QStringLiteral("SELECT DISTINCT ") + Colunas_Processo_Publicado()
        + QStringLiteral(
            "CL.VALOR, OB.PERC_BDI AS BDI, "
            "(SELECT FIRST 1 LPAD(CAST(EXTRACT(MONTH FROM O.DTORC) AS VARCHAR(2)), 2, '0') "
            "|| CAST(EXTRACT(YEAR FROM O.DTORC) AS VARCHAR(4)) FROM CADORC O WHERE O.NUMLIC = CL.NUMLIC "
            "AND O.LIBERADO_TELA = 'L' AND O.DB = CL.DB ORDER BY O.DTORC DESC) AS MESEXERREFERENCIA, "
            "CASE WHEN CT.PROPRIO = 'S' AND CT.ESTADUAL = 'S' THEN '4' "
            "WHEN CT.PROPRIO = 'S' AND CT.FEDERAL = 'S' THEN '5' WHEN CT.PROPRIO = 'S' THEN '1' "
            "WHEN CT.ESTADUAL = 'S' THEN '2' WHEN CT.FEDERAL = 'S' THEN '3' ELSE '9' END AS ORIGEMRECURSO, "
            "CAST(COALESCE(NULLIF((SELECT COUNT(*) FROM CADLOTELIC L WHERE L.FK_CADLIC = CL.PK_CADLIC "
            "AND L.DB = CL.DB), 0), 1) AS VARCHAR(3)) AS QTDLOTES")
        + QLatin1String(kProcesso)
        + QStringLiteral("LEFT JOIN CONTRATOS CT ON CT.FK_CADLICITACAO = C.PK_CADLICITACAO AND CT.DB = CL.DB ")
        + publicacoes + QStringLiteral(" LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC AND OB.DB = CL.DB "
                         "WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
        + TModuloEdital::SQL_Modalidades_Por_Texto()
        + QStringLiteral("AND PUB.DTPUB BETWEEN :INICIO AND :FIM ")
        + (caronaEmBrancoComoN ? QStringLiteral("AND COALESCE(NULLIF(TRIM(CL.CARONA), ''), 'N') = 'N' ")
                               : QStringLiteral("AND COALESCE(CL.CARONA, 'N') = 'N' "))
        + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
        + TModuloGerador::SQL_Da_Base({"CL", "C"});
    // A process joined to several works, budgets or contracts comes once
    // per key.
    QString colunas, grupo;
    for (const char* c : chave)
        grupo += (grupo.isEmpty() ? QStringLiteral("X.") : QStringLiteral(", X.")) + QLatin1String(c);
    for (const char* c :
         {"NUMLIC", "CODPUBL", "NROPUBL", "DTPUB", "TIPOCADASTRO", "NROPROCESSO_KWIM", "EXERCICIOLICITACAO",
          "EXERCICIOHOMOLOGACAO", "NROPROCESSOLICITATORIO", "ORGAORESP", "UNIDRESP", "MOTIVOANULA",
          "CODMODALIDADELICITACAO", "NROEDITAL", "EXERCICIOEDITAL", "NATUREZAPROCEDIMENTO", "DTPUBLICACAOEDITALDO",
          "TIPOLICITACAO", "NATUREZAOBJETO", "OBJETO", "REGIMEEXECUCAOOBRAS", "VALOR", "BDI", "MESEXERREFERENCIA",
          "ORIGEMRECURSO", "QTDLOTES"})
        if (std::none_of(chave.begin(), chave.end(), [c](const char* k) { return qstrcmp(k, c) == 0; }))
            colunas += QStringLiteral(", MIN(X.%1) AS %1").arg(QLatin1String(c));
    return QStringLiteral("SELECT ") + grupo + colunas + QStringLiteral(" FROM (") + processos
           + QStringLiteral(") X GROUP BY ") + grupo
           + QStringLiteral(" ORDER BY MIN(X.NROPROCESSOLICITATORIO), MIN(X.DTPUB), ") + grupo;
}

// The columns of a process every record of the file repeats.
const char* const kColunasProcesso =
    "CL.NUMLIC, CO.NUMERO AS NUMOBRA, CO.SEQUENCIAL AS SEQOBRA, CL.PROCLIC AS NROPROCESSO_KWIM, "
    "CL.ANO AS EXERCICIOLICITACAO, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
    "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
    "CL.UNIDADE_TCE AS UNIDRESP, ";

const TLote kLotePrecoGlobal{
    .coluna = "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN SUBSTRING(COALESCE(LT.LOTELIC, CO.LOTELIC) FROM 5 FOR 4) "
              "END AS NROLOTE",
    .juncaoEnderecos = "LEFT JOIN CADLOTELIC LT ON LT.FK_CADLIC = CL.PK_CADLIC AND LT.DB = CL.DB ",
};

const TLote kLoteDoItem{
    .coluna = "SUBSTRING(CP.LOTELIC FROM 5 FOR 4) AS NROLOTE",
    .juncaoEnderecos = "LEFT JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC AND CP.DB = CL.DB ",
};

// Record 11's works, one row per work, batch and budget function.
QString Obras(bool apenasObras, const TLote& lote)
{
    return QStringLiteral("SELECT DISTINCT ") + QLatin1String(kColunasProcesso)
           + QStringLiteral(
               "CO.TIPO_TCE AS CLASSEOBJETO, "
               "CASE WHEN CO.TIPO_TCE = '1' THEN LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0') END AS TIPOATIVOBRA, "
               "CASE WHEN CO.TIPO_TCE = '2' THEN LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0') END AS TIPOATIVSERVICOS, "
               "CASE WHEN CO.TIPO_TCE = '3' THEN LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0') END AS TIPOATIVSERVICOSESP, "
               "CASE WHEN CO.TIPO_TCE = '2' AND CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END "
               "AS DESCRATIVSERVICOS, "
               "CASE WHEN CO.TIPO_TCE = '3' AND CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END "
               "AS DESCRATIVSERVICOSESP, "
               "DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, ")
           + QLatin1String(lote.coluna) + QLatin1String(kProcesso)
           + QStringLiteral("LEFT JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC AND CP.DB = CL.DB "
                            "LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CP.PK_CADPROLIC AND CD.DB = CL.DB "
                            "LEFT JOIN CADPROLIC_DETALHE_FIC CF ON CF.NUMLIC = CP.NUMLIC AND CF.ITEM = CP.ITEM "
                            "AND CF.DB = CL.DB "
                            // The allocation the suite's balance gives the item comes
                            // first, joined by the item: a batch takes no function
                            // that funds none of its items.
                            "LEFT JOIN CADPROLIC_DETALHE_FIC_SALDOCF(CL.NUMLIC, -1) SF ON SF.NUMLIC = CL.NUMLIC "
                            "AND SF.DB = CL.DB AND SF.ITEM = CP.ITEM "
                            "LEFT JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC AND CO.DB = CL.DB "
                            "LEFT JOIN CADLOTELIC LT ON LT.PK_CADLOTELIC = CP.FK_CADLOTELIC "
                            "LEFT JOIN DESDIS DD ON DD.FICHA = COALESCE(SF.FICHA, CF.FICHA, CD.FICHA, CP.FICHA) "
                            "AND DD.DB = CL.DB ")
           + Processos_Do_Mes(apenasObras) + QStringLiteral(" ORDER BY 7, 1, 3, 19, 16, 17");
}

// Record 12's addresses: the work's own location (in the client's city),
// then its further ones.
QString Enderecos(bool apenasObras, bool adicionais, const TLote& lote)
{
    return QStringLiteral("SELECT ") + QLatin1String(kColunasProcesso)
           + (adicionais ? QStringLiteral("1 AS ORDEM, OE.PK_CADOBRA_ENDERECOS AS CHAVE, OE.ENDERECO AS LOGRADOURO, "
                                          "OE.NUMERO, OE.CEP, OE.BAIRRO, OE.CIDADE AS MUNICIPIO, "
                                          "OE.LAT_INICIAL AS LATITUDE, OE.LONG_INICIAL AS LONGITUDE, ")
                         : QStringLiteral("0 AS ORDEM, 0 AS CHAVE, CO.LOCALIZACAO AS LOGRADOURO, "
                                          "CAST(NULL AS VARCHAR(10)) AS NUMERO, CO.CEP, CO.BAIRRO, "
                                          "(SELECT FIRST 1 K.CID FROM CADCLI K ORDER BY K.PK_CADCLI) AS MUNICIPIO, "
                                          "CO.LAT_INICIAL AS LATITUDE, CO.LONG_INICIAL AS LONGITUDE, "))
           + QStringLiteral("CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, ") + QLatin1String(lote.coluna) + QLatin1String(kProcesso)
           + QStringLiteral("JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC AND CO.DB = CL.DB ")
           + (adicionais ? QStringLiteral("JOIN CADOBRA_ENDERECOS OE ON OE.FK_CADOBRA = CO.PK_CADOBRA ") : QString())
           + QLatin1String(lote.juncaoEnderecos) + Processos_Do_Mes(apenasObras)
           + (adicionais ? TModuloGerador::SQL_Da_Base(QStringLiteral("OE")) : QString());
}

const char* const kObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                           "CADASTRO DE OBRAS >> ";

QString Campo_Obra(const char* aba, const char* nome)
{
    return QString::fromUtf8(kObras) + QString::fromUtf8(aba) + QStringLiteral(" >> CAMPO \"") + QString::fromUtf8(nome)
           + QLatin1Char('"');
}

// The batch of records 11 and 12: none for a process of a single one.
QString Lote(TClientDataSet& cds, const TProcesso& p)
{
    return p.qtdLotes.trimmed() == QLatin1String("1") ? QString() : campo(cds, "NROLOTE");
}

TValores Valores_Processo(const char* registro, const TProcesso& p, TClientDataSet& cds)
{
    TValores v;
    v.registro = QLatin1String(registro);
    v.orgao = p.orgao;
    v.unidade = p.unidade;
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    return v;
}

TValores Valores_Obra(const TProcesso& p, TClientDataSet& obras, const QString& numero)
{
    TValores v = Valores_Processo("11", p, obras);
    v.obra = numero;
    v.classe = campo(obras, "CLASSEOBJETO");
    v.atividadeObra = campo(obras, "TIPOATIVOBRA");
    v.atividadeServico = campo(obras, "TIPOATIVSERVICOS");
    v.descricaoServico = campo(obras, "DESCRATIVSERVICOS");
    v.atividadeEspecializada = campo(obras, "TIPOATIVSERVICOSESP");
    v.descricaoEspecializada = campo(obras, "DESCRATIVSERVICOSESP");
    v.funcao = campo(obras, "CODFUNCAO");
    v.subFuncao = campo(obras, "CODSUBFUNCAO");
    v.bemPublico = campo(obras, "CODBEMPUBLICO");
    v.lote = Lote(obras, p);
    return v;
}

TValores Valores_Endereco(const TProcesso& p, TClientDataSet& enderecos, const QString& numero)
{
    TValores v = Valores_Processo("12", p, enderecos);
    v.obra = numero;
    v.logradouro = campo(enderecos, "LOGRADOURO");
    v.numero = campo(enderecos, "NUMERO");
    v.bairro = campo(enderecos, "BAIRRO");
    v.municipio = campo(enderecos, "MUNICIPIO");
    v.cep = Somente_Numeros(campo(enderecos, "CEP"));
    v.latitude = campo(enderecos, "LATITUDE");
    v.longitude = campo(enderecos, "LONGITUDE");
    v.bemPublico = campo(enderecos, "CODBEMPUBLICO");
    v.lote = Lote(enderecos, p);
    return v;
}

TValores Valores10(const TRegistro10& r, const QString& link)
{
    TClientDataSet& cds = r.cds;
    TValores v = Valores_Processo("10", r.p, cds);
    v.tipoCadastro = r.tipo;
    v.motivo = campo(cds, "MOTIVOANULA");
    v.modalidade = campo(cds, "CODMODALIDADELICITACAO");
    v.naturezaProcedimento = campo(cds, "NATUREZAPROCEDIMENTO");
    v.edital = campo(cds, "NROEDITAL");
    v.exercicioEdital = campo(cds, "EXERCICIOEDITAL");
    v.dataPublicacao = CamposCds::digitosData(cds, "DTPUBLICACAOEDITALDO");
    v.link = link;
    v.tipoLicitacao = campo(cds, "TIPOLICITACAO");
    v.naturezaObjeto = r.natureza;
    v.objeto = campo(cds, "OBJETO");
    v.regime = r.regime;
    v.valor = CamposCds::valor(cds, "VALOR");
    v.bdi = CamposCds::valor(cds, "BDI");
    v.mesReferencia = campo(cds, "MESEXERREFERENCIA");
    v.origem = r.origem;
    v.descricaoOrigem = r.descricaoOrigem;
    v.lotes = r.p.qtdLotes;
    return v;
}

void TEscritorObras::Registros12(const TProcesso& p, const QString& seqObra, const QString& lote,
                                 const QString& numero, const QString& obra)
{
    const auto erro = [this](const QString& c, const QString& d, const QString& r) { dm.Gravar_Log({c, d, r, false}); };
    Linhas(enderecos, "NUMLIC", p.numlic, [&] {
        TClientDataSet& cds = enderecos;
        if (campo(cds, "SEQOBRA").trimmed() != seqObra || campo(cds, "NROLOTE") != lote)
            return;
        const QString naoInformado = QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra;
        const TValores v = Valores_Endereco(p, cds, numero);
        if (p.qtdLotes.trimmed() != QLatin1String("1") && campo(cds, "NROLOTE").trimmed().isEmpty())
            erro(QStringLiteral("(12) NÚMERO DO LOTE"), naoInformado, QString());
        if (v.logradouro.trimmed().isEmpty())
            erro(QStringLiteral("(12) LOGRADOURO"), naoInformado, Campo_Obra("ABA DADOS", "LOCALIZAÇÃO DA OBRA"));
        if (v.cep.isEmpty())
            erro(QStringLiteral("(12) CEP"), naoInformado, Campo_Obra("ABA DADOS", "CEP"));
        // Nine characters as stored, inside the municipality's range.
        for (const bool ehLatitude : {true, false})
            dm.Verificar_Coordenada_Obra(ehLatitude ? v.latitude : v.longitude, ehLatitude, false, ibge, cidade, obra,
                                         Campo_Obra("ABA DADOS ADICIONAIS",
                                                    ehLatitude ? "LATITUDE INICIAL" : "LONGITUDE INICIAL"),
                                         verificacoes);
        if (v.bemPublico.trimmed().isEmpty())
            erro(QStringLiteral("(12) CÓDIGO DO BEM PÚBLICO"), naoInformado, Campo_Obra("ABA TCE", "BEM PÚBLICO"));
        dm.Gravar_Linha(Formata_Registro(registro12, v));
        ++dm.Contador;
    });
}

void TEscritorObras::Registros11e12(const TProcesso& p)
{
    Linhas(obras, "NUMLIC", p.numlic, [&] {
        TClientDataSet& cds = obras;
        const QString seqObra = campo(cds, "SEQOBRA").trimmed();
        const QString lote = campo(cds, "NROLOTE");
        ++numeroObra;
        const QString obra = campo(cds, "NUMOBRA");
        if (p.qtdLotes.trimmed() != QLatin1String("1") && campo(cds, "NROLOTE").trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("(11) NÚMERO DO LOTE"), QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra,
                           QString(), false});
        dm.Verificar_Obra_Edital(cds);
        const QString numero = QString::number(numeroObra);
        dm.Gravar_Linha(Formata_Registro(registro11, Valores_Obra(p, cds, numero)));
        ++dm.Contador;
        // Every work has its addresses after its own record 11, not only the
        // process's last one.
        if (!seqObra.isEmpty())
            Registros12(p, seqObra, lote, numero, obra);
    });
}

void Escrever_Licitacoes(TModuloGerador& dm, const QString& sql, const TModuloGerador::TValores& valores,
                         const TAnoLicitacoes& ano)
{
    const TModuloGerador::TBasesAnteriores bases(dm);
    dm.Contador = 0;
    DocumentosEdital::TExportados documentos;
    dm.GeraEDITAL_ControleEdital(QStringLiteral("RALIC"), sql, valores);
    dm.Abrir_Consulta(sql, dm.CdsAux, valores);
    dm.Abrir_Consulta(Obras(dm.ApenasObras, kLoteDoItem), dm.CdsAux3, valores);
    // UNION, not UNION ALL: the addresses are joined to the process's items,
    // so an address would come once per item of its batch, a record 12 sent
    // twice.
    dm.Abrir_Consulta(Enderecos(dm.ApenasObras, false, kLoteDoItem) + QStringLiteral(" UNION ")
                          + Enderecos(dm.ApenasObras, true, kLoteDoItem) + QStringLiteral(" ORDER BY 7, 1, 3, 10, 11"),
                      dm.CdsAux4, valores);
    const bool cliente = DM && DM->CadCli;
    TEscritorObras obras{dm,
                         dm.CdsAux3,
                         dm.CdsAux4,
                         ano.registro11,
                         ano.registro12,
                         cliente ? DM->CadCli->Cidade_IBGE().trimmed() : QString(),
                         cliente ? DM->CadCli->CIDADE() : QString(),
                         0,
                         {}};
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    const auto erro = [&dm](const QString& c, const QString& d, const QString& r) { dm.Gravar_Log({c, d, r, false}); };

    for (dm.CdsAux.First(); !dm.CdsAux.Eof();) {
        if (dm.GeraEDITAL_Na_Remessa()) {
            TClientDataSet& cds = dm.CdsAux;
            TProcesso p;
            p.numlic = campo(cds, "NUMLIC");
            p.exercicio = campo(cds, "EXERCICIOLICITACAO");
            p.numero = campo(cds, "NROPROCESSOLICITATORIO");
            p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
            p.qtdLotes = campo(cds, "QTDLOTES");
            const TModuloGerador::TResponsavelEdital r = dm.GeraEDITAL_Responsavel(cds);
            p.orgao = r.orgao;
            p.unidade = r.unidade;
            TRegistro10 r10{p, cds, campo(cds, "TIPOCADASTRO").trimmed(), campo(cds, "NATUREZAOBJETO").trimmed(), {},
                            campo(cds, "ORIGEMRECURSO").trimmed(), {}};
            const bool obra = r10.natureza == QLatin1String("1");
            const bool obraOuServico = obra || r10.natureza == QLatin1String("7");
            if (obraOuServico)
                r10.regime = campo(cds, "REGIMEEXECUCAOOBRAS");
            if (r10.origem == QLatin1String("9"))
                r10.descricaoOrigem = QStringLiteral("Outras origens de recurso");

            if (obraOuServico && r10.regime.trimmed().isEmpty())
                erro(QStringLiteral("(10) REGIME DE EXECUÇÃO PARA OBRAS E SERVIÇOS DE ENGENHARIA"),
                     QStringLiteral("NÃO INFORMADO OU O PROCESSO NÃO FOI VINCULADO A UMA OBRA. PROCESSO NRO: ")
                         + p.processoKwim,
                     QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE "
                                    "OBRAS"));
            if (dm.linkEdital.trimmed().isEmpty())
                erro(QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), QStringLiteral("NÃO INFORMADO."),
                     ano.ondeLink);
            if (p.qtdLotes.trimmed().isEmpty())
                erro(QStringLiteral("(10) QUANTIDADE DE LOTES"), QStringLiteral("NÃO INFORMADO."), QString());

            dm.Gravar_Linha(Formata_Registro(ano.registro10, Valores10(r10, dm.linkEdital)));
            DocumentosEdital::Licitacao(dm,
                                        {p.numlic, r10.natureza, p.orgao, p.unidade, p.exercicio, p.numero, QString(),
                                         p.processoKwim, campo(cds, "TIPOCADASTRO")},
                                        documentos);
            if (obra)
                obras.Registros11e12(p);
            // Only the lines written count: a month whose notices all travel
            // in another submission still sends the empty record.
            ++dm.Contador;
        }
        dm.Proximo_Registro();
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.CdsAux3.Close();
    dm.CdsAux4.Close();
}

std::vector<TRegraLida> Regras(const TAnoLicitacoes& ano)
{
    return {TRegraLida{QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h TAnoLicitacoes"), QStringLiteral("ondeLink"),
                       QLatin1Char('"') + ano.ondeLink + QLatin1Char('"'), TTipoRegra::Palavras}};
}

} // namespace ObrasLicitacao
