// The works records of the waivers' summary, shared by the years that write
// them alike.
#include "generators/common/arquivos/EDITAL/REDISPI/ObrasDispensa.h"

#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/arquivos/EDITAL/DocumentosEdital.h"

#include <algorithm>

namespace ObrasDispensa {

using CamposCds::campo;

// The text opens and closes with a blank because the selections paste it straight after "AND" and
// go on with more SQL. COALESCE gives a null EXECUCAO_OBRA the value '2': compared as null, the
// NOT would come out unknown and drop a waiver whose field was left empty. The works exclusion
// tests LICIT for DISPENSA, so an INEXIGIBILIDADE row with EXECUCAO_OBRA '1' still passes.
const char* const kModalidades = " CL.LICIT IN ('INEXIGIBILIDADE', 'DISPENSA', 'OBRA DISPENSA') "
                                 "AND NOT (CL.LICIT LIKE '%DISPENSA%' "
                                 "AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') ";

QString SQL_Tipo_Processo()
{
    // A null CHAMADAPUB counts as 'N'. The codes don't run in parallel: an INEXIGIBILIDADE goes
    // from 2 to 3 with a public call, while a waiver goes from 1 to 4. 'OBRA DISPENSA' matches the
    // DISPENSA pattern, so it gets the waiver's codes.
    return QStringLiteral("CASE WHEN COALESCE(CL.CHAMADAPUB, 'N') <> 'S' THEN "
                          "CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 2 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 1 "
                          "ELSE 0 END "
                          "ELSE CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 3 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 4 "
                          "ELSE 0 END END");
}

// Record 10's selection of the month's published waivers: the columns of
// every year, then the year's own; one row per key.
QString Dispensas_Publicadas(const QString& extra, const std::vector<std::pair<const char*, const char*>>& doAno,
                             const std::vector<const char*>& chave)
{
    // The year's own columns go in as ", value AS name" after the common ones. Their values are
    // raw SQL of the inner selection, and their names must be added to the outer column list too,
    // or the grouping would drop them.
    QString proprias;
    for (const auto& [nome, valor] : doAno)
        proprias += QStringLiteral(", ") + QLatin1String(valor) + QStringLiteral(" AS ") + QLatin1String(nome);
    // TIPOCADASTRO takes the first case that matches: COMP '4' or '7' gives '3' even for a
    // rectified process. A rectification counts from its date on: with DTRETIF on 10 March, a
    // notice of 5 March is '1' and one of 12 March is '2'. A null ESPECIETCE becomes nature '2',
    // which keeps the process out of records 11 and 12. Contracts and works are left joins, so a
    // process without them still comes out.
    const QString interna =
        QStringLiteral("SELECT DISTINCT CL.NUMLIC, PUB.CODPUBL, PUB.NROPUBL, PUB.DTPUB, "
                       "CASE WHEN CL.COMP IN ('4', '7') THEN '3' "
                       "WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF <= PUB.DTPUB THEN '2' "
                       "ELSE '1' END AS TIPOCADASTRO, "
                       "CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                       "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                       "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                       "CL.UNIDADE_TCE AS UNIDRESP, CL.MOTIVO AS MOTIVOANULA, ")
        + SQL_Tipo_Processo()
        + QStringLiteral(
            " AS TIPOPROCESSO, CL.DATAE AS DTABERTURA, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
            "CL.DISCR AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
            "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, CON.REGEXE AS REGIMEEXECUCAOOBRAS, "
            "CL.VALOR, OB.PERC_BDI AS BDI")
        + proprias
        + QStringLiteral(" FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("LIC"))
        + QStringLiteral("JOIN PUBLICLIC PUB ON PUB.NUMLIC = CL.NUMLIC AND PUB.EDITAL = 'S' ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CONTRATOS CON ON CON.NUMLIC = LIC.NLICITACAO ") + TModuloGerador::SQL_Da_Base(QStringLiteral("CON"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC ") + TModuloGerador::SQL_Da_Base(QStringLiteral("OB"))
        + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND") + QString::fromUtf8(kModalidades)
        + QStringLiteral("AND PUB.DTPUB BETWEEN :INICIO AND :FIM ") + extra + TModuloGerador::SQL_Da_Base(QStringLiteral("CL"));
    // A second contract or works of a process must not send it twice nor
    // control its publication twice.
    std::vector<QString> colunas;
    // The outer selection lists its columns by name, so a column added to the inner one stays
    // invisible until it is added here. NUMLIC is absent on purpose of this list: it has to come
    // from `chave`, and the walk reads it from each row.
    for (const char* c : {"CODPUBL", "NROPUBL", "DTPUB", "TIPOCADASTRO", "NROPROCESSO_KWIM", "EXERCICIOLICITACAO",
                          "EXERCICIOHOMOLOGACAO", "NROPROCESSOLICITATORIO", "ORGAORESP", "UNIDRESP", "MOTIVOANULA",
                          "TIPOPROCESSO", "DTABERTURA", "NATUREZAOBJETO", "OBJETO", "JUSTIFICATIVA", "RAZAO",
                          "REGIMEEXECUCAOOBRAS", "VALOR", "BDI"})
        colunas.push_back(QLatin1String(c));
    // The year's names follow the common ones and are aggregated the same way.
    for (const auto& par : doAno)
        colunas.push_back(QLatin1String(par.first));
    // With the key NUMLIC, CODPUBL the group is "R.NUMLIC, R.CODPUBL" and the aggregates start
    // with ", MIN(R.NROPUBL) AS NROPUBL". The aggregates bring their own leading comma, so the key
    // needs at least one column for the SQL to be valid.
    QString grupo, agregadas;
    for (const char* c : chave)
        grupo += (grupo.isEmpty() ? QStringLiteral("R.") : QStringLiteral(", R.")) + QLatin1String(c);
    // A key column is left out of the aggregates, since it already stands in the group and would
    // appear twice. MIN works column by column, so the values of a merged row can come from
    // different inner rows.
    for (const QString& c : colunas)
        if (std::none_of(chave.begin(), chave.end(), [&c](const char* k) { return c == QLatin1String(k); }))
            agregadas += QStringLiteral(", MIN(R.%1) AS %1").arg(c);
    // The key closes the ordering, so that two processes with the same number and date keep a
    // fixed order from one run to the next.
    QString ordem = QStringLiteral("NROPROCESSOLICITATORIO, DTPUB");
    for (const char* c : chave)
        ordem += QStringLiteral(", ") + QLatin1String(c);
    return QStringLiteral("SELECT ") + grupo + agregadas + QStringLiteral(" FROM (") + interna
           + QStringLiteral(") R GROUP BY ") + grupo + QStringLiteral(" ORDER BY ") + ordem;
}

// The works rows of the month's waivers of works: :EMPRESA, :MES; `onde`
// adds the row's own condition.
QString Sql_Obras_Base(const QString& colunas, const QString& juncoes, const QString& onde, const QString& extra)
{
    // The notice is tested with EXISTS instead of a join, so several notices in the month don't
    // multiply the works rows. The month comes from :MES, while the year must be a MEXER of the
    // client table. `colunas` and `juncoes` have to agree on their aliases; CL, LIC and P are
    // already taken here.
    return QStringLiteral("SELECT DISTINCT ") + colunas
           + QStringLiteral(" FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("LIC")) + juncoes
           + QStringLiteral(" WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND") + QString::fromUtf8(kModalidades)
           + QStringLiteral("AND EXISTS (SELECT 1 FROM PUBLICLIC P WHERE P.NUMLIC = CL.NUMLIC AND P.EDITAL = 'S' "
                            "AND EXTRACT(MONTH FROM P.DTPUB) = :MES "
                            "AND EXTRACT(YEAR FROM P.DTPUB) IN (SELECT C.MEXER FROM CADCLI C) ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ") + onde + extra
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CL"));
}

// These nine columns open the works selection and both halves of the address union. They read CO,
// so the joins passed along must bring CADOBRA under that alias. Sql_Enderecos orders by column
// position, so a column added or removed here shifts its ORDER BY.
const char* const kProcessoObra = "CL.NUMLIC, CO.NUMERO AS NUMOBRA, CO.SEQUENCIAL AS SEQOBRA, "
                                  "CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                                  "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                                  "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                                  "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP";

// The works of one process (:NUMLIC), one row per works and budget function.
QString Sql_Obras(const QString& extra)
{
    // Gives a value for works of one class and null for the rest. For a works of class '2' with
    // activity '5', TIPOATIVSERVICOS is '05' while TIPOATIVOBRA and TIPOATIVSERVICOSESP stay null.
    const auto porClasse = [](const char* classe, const QString& valor) {
        // Both arguments go in with a single arg call, so a percent sign inside `valor` is not
        // taken for a place marker.
        return QStringLiteral("CASE WHEN CO.TIPO_TCE = '%1' THEN %2 END").arg(QLatin1String(classe), valor);
    };
    // The activity is padded to two digits for the record, but the description's test below
    // compares the stored code, unpadded.
    const QString tipo = QStringLiteral("LPAD(CO.TIPOATIV_TCE, 2, '0')");
    // A description goes along just with activity '99'; for other codes the column is null even
    // when text is stored.
    const QString descricao = QStringLiteral("CASE WHEN CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END");
    const QString colunas =
        QLatin1String(kProcessoObra) + QStringLiteral(", ") + SQL_Tipo_Processo()
        + QStringLiteral(" AS TIPOPROCESSO, CO.TIPO_TCE AS CLASSEOBJETO, ") + porClasse("1", tipo)
        + QStringLiteral(" AS TIPOATIVOBRA, ") + porClasse("2", tipo) + QStringLiteral(" AS TIPOATIVSERVICOS, ")
        + porClasse("2", descricao) + QStringLiteral(" AS DESCRATIVSERVICOS, ") + porClasse("3", tipo)
        + QStringLiteral(" AS TIPOATIVSERVICOSESP, ") + porClasse("3", descricao)
        + QStringLiteral(" AS DESCRATIVSERVICOSESP, DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, "
                         "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO");
    // The item tables serve to reach the budget allocation: the FIC detail's FICHA comes first,
    // then the detail's, then the item's own. Items repeat the works row, but no item column is
    // selected, so DISTINCT folds ten items of one function into one row. CADOBRA is a left join,
    // so a process without registered works still yields a row, with SEQOBRA null.
    const QString juncoes =
        QStringLiteral("LEFT JOIN CADPROLIC CPL ON CPL.NUMLIC = CL.NUMLIC ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CPL"))
        + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CPD ON CPD.NUMLIC = CL.NUMLIC AND CPD.ITEM_CADPROLIC = CPL.ITEM ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CPD"))
        + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE_FIC CDF ON CDF.NUMLIC = CL.NUMLIC AND CDF.ITEM = CPL.ITEM ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CDF"))
        + QStringLiteral("LEFT JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
        + QStringLiteral("LEFT JOIN DESDIS DD ON DD.FICHA = COALESCE(CDF.FICHA, CPD.FICHA, CPL.FICHA) ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("DD"));
    return Sql_Obras_Base(colunas, juncoes, QStringLiteral("AND CL.NUMLIC = :NUMLIC "), extra)
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, NUMOBRA, SEQOBRA, CODFUNCAO, CODSUBFUNCAO");
}

// The addresses of one works (:SEQOBRA): its own location, then its further
// addresses.
QString Sql_Enderecos(const QString& extra)
{
    // The works register has no number or district column here, so typed nulls hold their places
    // and keep the columns of both halves aligned in the union. The city is that of the first
    // client record.
    const QString proprio =
        QLatin1String(kProcessoObra)
        + QStringLiteral(", CO.LOCALIZACAO AS LOGRADOURO, CAST(NULL AS VARCHAR(10)) AS NUMERO, CO.BAIRRO, "
                         "CAST(NULL AS VARCHAR(100)) AS DISTRITO, "
                         "(SELECT FIRST 1 C.CID FROM CADCLI C ORDER BY C.PK_CADCLI) AS MUNICIPIO, CO.CEP, "
                         "CO.LAT_INICIAL AS LATITUDE, CO.LONG_INICIAL AS LONGITUDE, "
                         "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, 0 AS ORIGEM");
    // Same columns in the same order as the own location; ORIGEM 1 sorts these after it.
    const QString adicional =
        QLatin1String(kProcessoObra)
        + QStringLiteral(", CE.ENDERECO AS LOGRADOURO, CE.NUMERO, CE.BAIRRO, CAST(NULL AS VARCHAR(100)) AS DISTRITO, "
                         "CE.CIDADE AS MUNICIPIO, CE.CEP, CE.LAT_INICIAL AS LATITUDE, CE.LONG_INICIAL AS LONGITUDE, "
                         "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO, 1 AS ORIGEM");
    // The parameter :SEQOBRA stands in both halves and refers to CO.SEQUENCIAL, not to the NUMERO
    // shown to the user. CE.NUMOBRA also holds that SEQUENCIAL. UNION drops equal rows within the
    // further addresses, but ORIGEM keeps one that equals the own location. The order is by
    // position: 7 process number, 19 ORIGEM, 10 street, 11 number.
    return Sql_Obras_Base(proprio,
                          QStringLiteral("LEFT JOIN CADOBRA CO ON CO.PROCLIC = CL.PROCLIC ")
                              + TModuloGerador::SQL_Da_Base(QStringLiteral("CO")),
                          QStringLiteral("AND CO.SEQUENCIAL = :SEQOBRA "), extra)
           + QStringLiteral(" UNION ")
           + Sql_Obras_Base(adicional,
                            QStringLiteral("JOIN CADOBRA CO ON CO.NUMLIC = CL.NUMLIC ")
                                + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
                                + QStringLiteral("JOIN CADOBRA_ENDERECOS CE ON CE.NUMOBRA = CO.SEQUENCIAL ")
                                + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")),
                            QStringLiteral("AND CO.SEQUENCIAL = :SEQOBRA "), extra)
           + QStringLiteral(" ORDER BY 7, 19, 10, 11");
}

// The text has accents, so it is read as UTF-8 where it is used; read as Latin-1 the advice would
// come out garbled.
const char* const kCadastroObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                                   "CADASTRO DE OBRAS >> ";

QString Onde_Obra(const char* aba, const char* campoObra)
{
    // Onde_Obra("ABA DADOS", "CEP") ends in: CADASTRO DE OBRAS >> ABA DADOS >> CAMPO "CEP".
    return QString::fromUtf8(kCadastroObras) + QString::fromUtf8(aba) + QStringLiteral(" >> CAMPO \"")
           + QString::fromUtf8(campoObra) + QLatin1Char('"');
}

// The first values of a record `registro` of the row of `cds` under body
// and unit `r`.
TValores Valores_Processo(const char* registro, const TModuloGerador::TResponsavelEdital& r, TClientDataSet& cds)
{
    // Body and unit come from `r`, not from the row, so records 11 and 12 repeat what their record
    // 10 carries. Exercise and process number are read from the row, which is why each selection
    // here has to expose them under these two names.
    TValores v;
    v.registro = QLatin1String(registro);
    v.orgao = r.orgao;
    v.unidade = r.unidade;
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    return v;
}

TValores Valores10(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r, const QString& link)
{
    // Codes that are compared or mapped later are trimmed; free texts are passed on as stored.
    TValores v = Valores_Processo("10", r, cds);
    v.tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    v.tipoCadastro = campo(cds, "TIPOCADASTRO").trimmed();
    v.motivo = campo(cds, "MOTIVOANULA");
    // Not every year's selection has this column. FindField is used to ask for it first, and
    // without it `lei` stays empty.
    if (cds.FindField(QLatin1StringView("LEI_LICITACAO")))
        v.lei = campo(cds, "LEI_LICITACAO");
    v.dataAbertura = CamposCds::digitosData(cds, "DTABERTURA");
    v.naturezaObjeto = campo(cds, "NATUREZAOBJETO").trimmed();
    v.objeto = campo(cds, "OBJETO");
    v.regime = campo(cds, "REGIMEEXECUCAOOBRAS");
    v.justificativa = campo(cds, "JUSTIFICATIVA");
    v.razao = campo(cds, "RAZAO");
    v.valor = CamposCds::valor(cds, "VALOR");
    v.bdi = CamposCds::valor(cds, "BDI");
    v.link = link;
    return v;
}

void TEscritorObras::Registros11e12(const QString& numlic, const TModuloGerador::TResponsavelEdital& r)
{
    // Works are read into CdsAux1 and addresses into CdsAux2, because CdsAux is in the middle of
    // the caller's walk and must keep its row.
    TClientDataSet& obras = dm.CdsAux1;
    // The conversions give 0 for text that is not a number, so a blank NUMLIC would search for
    // process 0.
    dm.Abrir_Consulta(Sql_Obras(extra), obras,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("NUMLIC"), Variant(qint64(numlic.toLongLong()))}});
    for (; !obras.Eof(); obras.Next()) {
        // The counter belongs to the writer and is not reset between processes: if the first
        // process wrote rows 1 and 2, the next one starts at 3. Registro12 reads the same counter,
        // so it must be raised before the addresses are written.
        ++obra;
        dm.Verificar_Obra_Edital(obras);
        TValores v = Valores_Processo("11", r, obras);
        v.obra = QString::number(obra);
        v.tipoProcesso = campo(obras, "TIPOPROCESSO");
        v.classe = campo(obras, "CLASSEOBJETO");
        v.atividadeObra = campo(obras, "TIPOATIVOBRA");
        v.atividadeServico = campo(obras, "TIPOATIVSERVICOS");
        v.descricaoServico = campo(obras, "DESCRATIVSERVICOS");
        v.atividadeEspecializada = campo(obras, "TIPOATIVSERVICOSESP");
        v.descricaoEspecializada = campo(obras, "DESCRATIVSERVICOSESP");
        v.funcao = campo(obras, "CODFUNCAO");
        v.subFuncao = campo(obras, "CODSUBFUNCAO");
        v.bemPublico = campo(obras, "CODBEMPUBLICO");
        // The line goes out whatever the check above reported; the checks log and don't hold back
        // a record.
        dm.Gravar_Linha(Formata_Registro(registro11, v), true);
        ++dm.Contador;
        // The left join can bring a row without works, which has no addresses to look for.
        if (!campo(obras, "SEQOBRA").trimmed().isEmpty())
            Registro12(r, obras);
    }
    obras.Close();
}

void TEscritorObras::Registro12(const TModuloGerador::TResponsavelEdital& r, TClientDataSet& obras)
{
    // Opened again for each works row and closed at the end, while the row of `obras` stays
    // current for the caller.
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Enderecos(extra), cds,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("SEQOBRA"), Variant(qint64(campo(obras, "SEQOBRA").trimmed().toLongLong()))}});
    // NUMOBRA, the number the user knows, goes into the messages; the search above used SEQOBRA.
    const QString daObra = QStringLiteral("OBRA NÚMERO: ") + campo(obras, "NUMOBRA");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. ") + daObra;
    const auto erro = [&](const char* legenda, const QString& descricao, const QString& resolver) {
        dm.Gravar_Log({QString::fromUtf8(legenda), descricao, resolver, false});
    };
    for (; !cds.Eof(); cds.Next()) {
        TValores v = Valores_Processo("12", r, cds);
        v.obra = QString::number(obra);
        v.logradouro = campo(cds, "LOGRADOURO");
        v.numero = campo(cds, "NUMERO");
        v.bairro = campo(cds, "BAIRRO");
        v.distrito = campo(cds, "DISTRITO");
        v.municipio = campo(cds, "MUNICIPIO");
        // Punctuation is removed before the emptiness test, so a postal code with no digits at all
        // is reported as missing.
        v.cep = Somente_Numeros(campo(cds, "CEP"));
        v.latitude = campo(cds, "LATITUDE");
        v.longitude = campo(cds, "LONGITUDE");
        v.bemPublico = campo(cds, "CODBEMPUBLICO");
        if (v.logradouro.trimmed().isEmpty())
            erro("(12) LOGRADOURO", naoInformado, Onde_Obra("ABA DADOS", "LOCALIZAÇÃO DA OBRA"));
        if (v.cep.trimmed().isEmpty())
            erro("(12) CEP", naoInformado, Onde_Obra("ABA DADOS", "CEP"));
        // The court's nine characters as stored; inside the municipality's
        // range when the client record names it.
        for (const bool ehLatitude : {true, false})
            dm.Verificar_Coordenada_Obra(ehLatitude ? v.latitude : v.longitude, ehLatitude, false, ibge, cidade,
                                         campo(obras, "NUMOBRA"),
                                         Onde_Obra("ABA DADOS ADICIONAIS",
                                                   ehLatitude ? "LATITUDE INICIAL" : "LONGITUDE INICIAL"),
                                         verificacoes);
        // This value comes from the works, not from the address, so a works without it is reported
        // once for each of its addresses.
        if (v.bemPublico.trimmed().isEmpty())
            erro("(12) CÓDIGO DO BEM PÚBLICO", naoInformado, Onde_Obra("ABA TCE", "BEM PÚBLICO"));
        dm.Gravar_Linha(Formata_Registro(registro12, v), true);
        ++dm.Contador;
    }
    cds.Close();
}

void Escrever_Dispensas(TModuloGerador& dm, const QString& sql, const QString& extra, const TAnoDispensas& ano)
{
    // Named on purpose: it lives until the function returns, so the control and each selection
    // below run inside its scope.
    const TModuloGerador::TBasesAnteriores bases(dm);
    dm.Contador = 0;
    DocumentosEdital::TExportados documentos;
    // The control is filed from the same selection and values as the walk, and before it, since
    // each row of the walk is then tested against the submission.
    dm.GeraEDITAL_ControleEdital(QStringLiteral("REDISPI"), sql, dm.Valores_Edital());
    TClientDataSet& cds = dm.CdsAux;
    dm.Abrir_Consulta(sql, cds, dm.Valores_Edital());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // Without a client record the municipality stays empty and the coordinates are checked without
    // its range.
    const bool cliente = DM && DM->CadCli;
    // The values follow the order of the struct's fields. `ibge` and `cidade` are both strings, so
    // swapping them would compile without complaint.
    TEscritorObras obras{dm,
                         ano.registro11,
                         ano.registro12,
                         extra,
                         0,
                         cliente ? DM->CadCli->Cidade_IBGE() : QString(),
                         cliente ? DM->CadCli->CIDADE() : QString(),
                         {}};
    // The walk moves on through Proximo_Registro at the bottom, which must run for skipped rows as
    // well or the loop would not end.
    while (!cds.Eof()) {
        if (dm.GeraEDITAL_Na_Remessa()) {
            const TModuloGerador::TResponsavelEdital r = ano.responsavel(dm, cds);
            const QString numlic = campo(cds, "NUMLIC").trimmed();
            const QString exercicio = campo(cds, "EXERCICIOLICITACAO");
            const QString numero = campo(cds, "NROPROCESSOLICITATORIO");
            const QString natureza = campo(cds, "NATUREZAOBJETO").trimmed();
            // A missing link is logged for each process sent, and its record 10 is written all the
            // same.
            if (dm.linkEdital.trimmed().isEmpty())
                dm.Gravar_Log({QStringLiteral("(10) LINK DOS DOCUMENTOS DA DISPENSA/INEXIGIBILIDADE"),
                               QStringLiteral("NÃO INFORMADO."), ano.ondeLink, false});
            dm.Gravar_Linha(Formata_Registro(ano.registro10, Valores10(cds, r, dm.linkEdital)), true);
            // `documentos` is kept across the whole walk and passed to each process in turn.
            DocumentosEdital::Dispensa(dm,
                                       {numlic, natureza, r.orgao, r.unidade, exercicio, numero,
                                        campo(cds, "TIPOPROCESSO").trimmed(), campo(cds, "NROPROCESSO_KWIM"),
                                        campo(cds, "TIPOCADASTRO").trimmed()},
                                       documentos);
            // Record 10 is already written at this point, so its works and addresses follow it in
            // the file.
            if (natureza == QLatin1String("1"))
                obras.Registros11e12(numlic, r);
            // Only the lines written count: a month whose waivers all travel
            // in another submission still sends the empty record.
            ++dm.Contador;
        }
        dm.Proximo_Registro();
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.QControleEdital.Close();
    dm.QAnexos.Close();
}

std::vector<TRegraLida> Regras(const TAnoDispensas& ano)
{
    // The ledger gets the advice between quotes, together with the struct and field it is bound
    // to.
    return {TRegraLida{QStringLiteral("arquivos/EDITAL/REDISPI/ObrasDispensa.h TAnoDispensas"), QStringLiteral("ondeLink"),
                       QLatin1Char('"') + ano.ondeLink + QLatin1Char('"'), TTipoRegra::Palavras}};
}

} // namespace ObrasDispensa
