// The qualification file's reading, the same in every year that sends it:
// the suppliers qualified before or after the judgement with their
// registration and certificates, a company's partners, and the supplier's
// fields and checks.
#include "generators/common/modulo/TModuloEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace TModuloEditalHabilitacao_ {

// Gives the free functions below the module's database filter for the given aliases. Callers
// append it straight to a finished condition, so the text has to bring its own leading space and
// AND.
QString Base(std::initializer_list<const char*> aliases)
{
    return TModuloEdital::SQL_Da_Base(aliases);
}

namespace {

// The first certificate of a kind of the supplier, by its number.
QString Certidao(const char* coluna, const char* condicao, const char* nome)
{
    // Builds one scalar subquery as a column of the supplier's row. Number, issue date and expiry
    // date are fetched by separate calls, and the shared order by DOCNUMCRC is what makes them
    // describe one certificate: with numbers 100 and 200, all three come from 100. The text ends
    // in a comma, so another column must follow it.
    return QStringLiteral("(SELECT FIRST 1 CR.%1 FROM DESFORCRC CR WHERE CR.FK_DESFOR = DF.PK_DESFOR AND %2")
               .arg(QLatin1String(coluna), QLatin1String(condicao))
           + Base({"CR"}) + QStringLiteral(" ORDER BY CR.DOCNUMCRC) AS ") + QLatin1String(nome) + QStringLiteral(", ");
}

// Takes a registration field from the supplier's partner row with the lowest key. Date and number
// are two calls with the same order, so they come from the same row. Where partner rows disagree
// the others are ignored here, and GeraEDITAL_HABLIC_LerCampos logs the difference.
QString Socio(const char* coluna, const char* nome)
{
    return QStringLiteral("(SELECT FIRST 1 S.%1 FROM DESFOR_SOCIOS S WHERE S.FK_CODIF = DF.PK_DESFOR")
               .arg(QLatin1String(coluna))
           + Base({"S"}) + QStringLiteral(" ORDER BY S.PK_DESFOR_SOCIOS) AS ") + QLatin1String(nome)
           + QStringLiteral(", ");
}

// The select list shared by both halves of SQL_Habilitacao and by SQL_Habilitados; dtHabilitacao
// is an SQL expression, not a column alias. The joins that follow must supply CL and DF. Columns
// may not be reordered freely, because SQL_Habilitacao sorts by position.
QString Colunas(const char* dtHabilitacao)
{
    // A tender whose article text holds 14133, with or without the dot, gets law '1'; a null text
    // matches neither pattern and falls to '2'. The process number is CODTCE, or NUMERO when that
    // is null.
    QString c = QStringLiteral(
                    "SELECT DISTINCT '10' AS TIPOREGISTRO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                    "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                    "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
                    "AS LEILICITACAO, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, ")
                + QLatin1String(RegistrosEdital::kTipoDocumento) + QStringLiteral(" AS TIPODOCUMENTO, ")
                + QLatin1String(RegistrosEdital::kDocumento) + QStringLiteral(" AS NRODOCUMENTO, ")
                + QLatin1String(RegistrosEdital::kNomeEstrangeiro)
                + QStringLiteral(" AS NOMEESTRANGEIRO, DF.CODIF, DF.PK_DESFOR, SUBSTRING(DF.OBSER FROM 1 FOR 2000) "
                                 "AS OBSERVACOES, DF.INEST AS NROINSCRICAOESTADUAL, DF.UF AS UFINSCRICAOESTADUAL, ")
                + Socio("DT_JUNTACOMER", "DATAREGISTRO") + Socio("NUMREGISTRO", "NROREGISTRO")
                + Certidao("DATAEMICRC", "CR.DESCCERTIDAO LIKE '%(CVM)%'", "DATAREGISTROCVM")
                + Certidao("DOCNUMCRC", "CR.DESCCERTIDAO LIKE '%(CVM)%'", "NROREGISTROCVM");
    // Each row holds a certificate type and the aliases of its number, issue date and expiry date.
    // The type carries its SQL quotes, because it is pasted into the condition as it stands.
    const char* const tipos[][4] = {
        {"'01'", "NROCERTIDAOREGULINSS", "DTEMISSAOCERTIDAOREGULINSS", "DTVALIDADECERTIDAOREGULINSS"},
        {"'02'", "NROCERTIDAOREGULFGTS", "DTEMISSAOCERTIDAOREGULFGTS", "DTVALIDADECERTIDAOREGULFGTS"},
        {"'03'", "NROCNDT", "DTEMISSAOCNDT", "DTVALIDADECNDT"}};
    for (const auto& t : tipos) {
        // Kept in a named variable so that the buffer behind constData() lives through the three
        // calls. The first row gives CR.TIPOCERT_TCE = '01'.
        const QByteArray condicao = QByteArray("CR.TIPOCERT_TCE = ") + t[0];
        c += Certidao("DOCNUMCRC", condicao.constData(), t[1]) + Certidao("DATAEMICRC", condicao.constData(), t[2])
             + Certidao("DATAFIM", condicao.constData(), t[3]);
    }
    // The date expression closes the comma left by the last certificate. The list itself ends
    // without a comma, so that FROM can follow directly; a null HOUVE_RETIF counts as 'N' and
    // gives registration type 1.
    return c + QLatin1String(dtHabilitacao)
           + QStringLiteral(" AS DTHABILITACAO, CL.ART109_GAVRO AS PRESENCALICITANTES, "
                            "CL.RENUN_PRAZO_RECUR_HAB_GAVRO AS RENUNCIARECURSO, CL.NUMLIC, CL.DB, "
                            "CASE WHEN COALESCE(CL.HOUVE_RETIF, 'N') = 'N' THEN 1 ELSE 2 END AS TIPOCADASTRO, "
                            "CL.SEQUENCIAFASES_TCE ");
}

// Joins tender, participants, suppliers and sessions. A tender with three sessions repeats each
// supplier three times, which the DISTINCT of Colunas folds back into one row where the columns
// agree. The extra join is placed before WHERE and may use any alias joined above it. Callers add
// further conditions starting with AND, and must bind :EMPRESA.
QString Juncoes(const char* extra)
{
    return QStringLiteral("FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC")
           + QLatin1String(RegistrosEdital::kModalidade)
           + QStringLiteral("JOIN PROLIC PR ON PR.FK_CADLIC = LIC.FK_CADLIC "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = PR.FK_DESFOR "
                            "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC ")
           + QLatin1String(extra) + QStringLiteral(" WHERE CL.EMPRESA = :EMPRESA ")
           + Base({"LIC", "CL", "MA", "ML", "PR", "DF", "CS"});
}

// Before the judgement: the suppliers accredited and qualified in a session;
// the session row is the supplier's own, not any participant's.
QString Selecao_Antes()
{
    // The accreditation date serves as the qualification date and must be present. The other flags
    // are lenient: a null STATUS counts as 'A', a null HABILITADO as yes and a null INABILITADO as
    // no, so an accredited supplier with none of them filled is exported.
    return Colunas("PL.DTCREDE")
           + Juncoes("JOIN PROLICS PL ON PL.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO AND PL.FK_DESFOR = PR.FK_DESFOR")
           + Base({"PL"})
           + QStringLiteral(" AND (CL.COMP >= 2) AND PL.DTCREDE IS NOT NULL AND COALESCE(PL.STATUS, 'A') = 'A' "
                            "AND COALESCE(PL.HABILITADO, 'S') = 'S' AND COALESCE(PL.INABILITADO, 'N') = 'N' "
                            "AND CL.SEQUENCIAFASES_TCE STARTING WITH '2' ");
}

// After the judgement: the winners of the closed and homologated tenders.
QString Selecao_Depois(const QString& regraCarona)
{
    // Here the date is DTENV without its time. regraCarona and the modality rule are set between
    // bare ANDs, so each must bring its own spaces and no AND at its ends. One won item of the
    // first bid is enough to qualify a supplier. A null or empty ACEITO becomes 'X' and passes,
    // whereas a plain comparison of null with 'F' would drop the row.
    return Colunas("CAST(CL.DTENV AS DATE)") + Juncoes("")
           + QStringLiteral(" AND CL.SEQUENCIAFASES_TCE STARTING WITH '1' AND CL.COMP = '3' AND CL.DTHOM IS NOT NULL "
                            "AND")
           + regraCarona + QStringLiteral("AND") + TModuloEdital::SQL_Modalidade_Licitacao()
           + QStringLiteral(
                 "AND PR.FK_DESFOR IN (SELECT PS.FK_DESFOR FROM CADPRO_FINAL F "
                 "JOIN CADPRO CP2 ON CP2.FK_CADPRO_FINAL = F.PK_CADPRO_FINAL "
                 "JOIN CADPRO_PROPOSTA P ON P.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                 "JOIN PROLICS PS ON PS.PK_PROLICS = P.FK_PROLICS "
                 "JOIN CADLIC CL2 ON CL2.NUMLIC = P.NUMLIC AND CL2.DB = P.DB "
                 "JOIN CADPRO_STATUS STAT ON STAT.NUMLIC = F.NUMLIC AND STAT.DB = F.DB "
                 "JOIN CADLIC_SESSAO SES ON SES.PK_CADLIC_SESSAO = STAT.FK_CADLIC_SESSAO "
                 "WHERE CL2.PK_CADLIC = CL.PK_CADLIC AND F.STATUS = 'C' "
                 "AND COALESCE(NULLIF(STAT.ACEITO, ''), 'X') <> 'F' "
                 "AND COALESCE(CP2.SUBEM_ORIGEM, CP2.SUBEM) = 1")
           + Base({"F", "CP2", "P", "PS", "SES"}) + QStringLiteral(")");
}

} // namespace

} // namespace TModuloEditalHabilitacao_

// The phase sequence starts with '2' in one half and '1' in the other, so no tender falls in both
// and UNION ALL cannot repeat one. The sort uses positions: 2 is NROPROCESSO_KWIM and 11 is CODIF,
// and a column inserted before CODIF in Colunas would shift the second.
QString TModuloEdital::SQL_Habilitacao(const QString& regraCarona)
{
    using namespace TModuloEditalHabilitacao_;
    // By process and supplier, so that the file keeps one order.
    return Selecao_Antes() + QStringLiteral(" UNION ALL ") + Selecao_Depois(regraCarona)
           + QStringLiteral(" ORDER BY 2, 11");
}

QString TModuloEdital::SQL_Habilitados(const char* dtHabilitacao, const QString& colunas, const QString& condicao)
{
    using namespace TModuloEditalHabilitacao_;
    // colunas lands between the last column and FROM, so unless empty it must start with a comma
    // and end with a space. condicao follows a complete WHERE and must start with AND.
    return Colunas(dtHabilitacao) + colunas + Juncoes("") + condicao;
}

QString TModuloEdital::SQL_Socios_Habilitacao()
{
    using TModuloEditalHabilitacao_::Base;
    // FK_CODIF is the company and FK_CODIF_SOCIO the partner's own supplier row. Joining that row
    // under the alias DF lets the document expressions used for suppliers describe the partner
    // instead. Rows are ordered by the partner's code and then by the kind of participation.
    return QStringLiteral("SELECT DISTINCT DF.CODIF, %1 AS TIPODOCUMENTOSOCIO, %2 AS NRODOCUMENTOSOCIO, "
                          "%3 AS NOMEESTRANGEIROSOCIO, S.CARGOSOCIO AS TIPOPARTICIPACAO "
                          "FROM DESFOR_SOCIOS S JOIN DESFOR DF ON DF.PK_DESFOR = S.FK_CODIF_SOCIO "
                          "WHERE S.FK_CODIF = :PK_DESFOR")
               .arg(QLatin1String(RegistrosEdital::kTipoDocumento), QLatin1String(RegistrosEdital::kDocumento),
                    QLatin1String(RegistrosEdital::kNomeEstrangeiro))
           + Base({"S", "DF"}) + QStringLiteral(" ORDER BY 1, 5");
}

// Reads the current row of CdsAux into h and logs what a winning company lacks. CdsAux must stand
// on a row with the columns of Colunas. CdsAux1, CdsAux2 and CdsAux8 are reopened as working
// datasets, so a caller loses whatever it held in them.
void TModuloEdital::GeraEDITAL_HABLIC_LerCampos(THabilitacao& h)
{
    using CamposCds::campo;
    h.codif = campo(CdsAux, "CODIF");
    h.processo = campo(CdsAux, "NROPROCESSO_KWIM");
    h.nroDocumento = campo(CdsAux, "NRODOCUMENTO");
    h.tipoDocumento = campo(CdsAux, "TIPODOCUMENTO").trimmed();
    // One item of the first bid with status 'C' makes the supplier a winner of this tender, so a
    // single row is fetched and its content does not matter.
    Abrir_Consulta(QStringLiteral("SELECT FIRST 1 1 FROM CADPRO CP WHERE CP.STATUS = 'C' "
                                  "AND COALESCE(CP.SUBEM_ORIGEM, CP.SUBEM) = 1 AND CP.NUMLIC = :NUMLIC "
                                  "AND CP.CODIF = :CODIF")
                       + TModuloEditalHabilitacao_::Base({"CP"}),
                   CdsAux1,
                   {{QStringLiteral("NUMLIC"), CdsAux.FieldByName(QStringLiteral("NUMLIC")).Value()},
                    {QStringLiteral("CODIF"), CdsAux.FieldByName(QStringLiteral("CODIF")).Value()}});
    // Taken before the close, while the result is still there to be tested.
    h.vencedor = !CdsAux1.Eof();
    CdsAux1.Close();
    h.responsavel = Responsavel_Edital(campo(CdsAux, "ORGAORESP"), campo(CdsAux, "UNIDRESP"),
                                       campo(CdsAux, "EXERCICIOLICITACAO"));
    // These two are set further down for companies alone; clearing them keeps the values of a
    // supplier read earlier into the same h from passing to this one.
    h.objetoSocial.clear();
    h.orgaoRegistro.clear();
    h.dataRegistro = CamposCds::data(CdsAux, "DATAREGISTRO");
    h.nroRegistro = campo(CdsAux, "NROREGISTRO");
    h.dataRegistroCVM = CamposCds::data(CdsAux, "DATAREGISTROCVM");
    h.nroRegistroCVM = campo(CdsAux, "NROREGISTROCVM");
    h.nomeEstrangeiro = campo(CdsAux, "NOMEESTRANGEIRO");
    // Attendance and waiver of appeal are exported for tenders with law '2' and left empty for the
    // rest.
    const bool leiAntiga = campo(CdsAux, "LEILICITACAO").trimmed() == QLatin1String("2");
    h.presencaLicitantes = leiAntiga ? campo(CdsAux, "PRESENCALICITANTES") : QString();
    h.renunciaRecurso = leiAntiga ? campo(CdsAux, "RENUNCIARECURSO") : QString();
    // A supplier that is not of document type 2 goes out without registration data, even where the
    // query found some in its partner rows.
    if (h.tipoDocumento != QLatin1String("2")) {
        h.dataRegistro.clear();
        h.nroRegistro.clear();
        h.dataRegistroCVM.clear();
        h.nroRegistroCVM.clear();
    } else {
        h.orgaoRegistro = QStringLiteral("1");
        // One parameter list for both queries below, since each is bound to the supplier's key.
        const TValores fornecedor{{QStringLiteral("PK_DESFOR"), CdsAux.FieldByName(QStringLiteral("PK_DESFOR")).Value()}};
        Abrir_Consulta(QStringLiteral("SELECT DISTINCT C.DESCRICAO FROM DESFOR_ATIVIDADES A "
                                      "JOIN DESFOR_ATIV C ON C.PK_DESFOR_ATIV = A.FK_DESFOR_ATIV "
                                      "WHERE A.FK_DESFOR = :PK_DESFOR")
                           + TModuloEditalHabilitacao_::Base({"A", "C"}) + QStringLiteral(" ORDER BY 1"),
                       CdsAux2, fornecedor);
        QStringList atividades;
        for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next())
            atividades << campo(CdsAux2, "DESCRICAO");
        // Activities "A" and "B" give "A. B"; with no activity the text is empty, which the
        // fallback for winners below relies on.
        h.objetoSocial = atividades.join(QStringLiteral(". "));
        Abrir_Consulta(QStringLiteral("SELECT DISTINCT S.CODIF, S.DT_JUNTACOMER, S.NUMREGISTRO FROM DESFOR_SOCIOS S "
                                      "WHERE S.FK_CODIF = :PK_DESFOR")
                           + TModuloEditalHabilitacao_::Base({"S"}),
                       CdsAux8, fornecedor);
        // DISTINCT folds rows that agree in code, date and number into one, so a second row means
        // a difference. It is a warning: the values already read from the first partner row are
        // still exported.
        if (CdsAux8.RecordCount() > 1)
            Gravar_Log({QStringLiteral("SÓCIOS DO FORNECEDOR CÓDIGO ") + h.codif,
                        QStringLiteral("PROCESSO: ") + h.processo
                            + QStringLiteral(" - ESTÃO COM DATA DE REGISTRO E/OU NÚMERO DE REGISTRO DIFERENTES"),
                        QStringLiteral("VERIFICAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE "
                                       "FORNECEDORES >> SÓCIOS"),
                        false});
        CdsAux8.Close();
        // From here on winners alone are completed and checked. Another qualified company may go
        // out with these fields blank and no entry in the log.
        if (h.vencedor) {
            // The supplier's notes stand in for missing activities; the query cuts them to 2000
            // characters, the width of the objetoSocial field.
            if (Texto_Em_Branco(h.objetoSocial))
                h.objetoSocial = campo(CdsAux, "OBSERVACOES");
            const QString cnpj = QStringLiteral(", CNPJ: ") + h.nroDocumento;
            // Tested again because the notes may be blank too.
            if (Texto_Em_Branco(h.objetoSocial))
                Gravar_Log({QStringLiteral("Atividades/Objeto Social do fornecedor CÓDIGO: ") + h.codif + cnpj,
                            QStringLiteral("NÃO INFORMADO. PROCESSO: ") + h.processo,
                            QStringLiteral("COMPRAS > CADASTROS > FORNECEDORES > CADASTROS DE FORNECEDORES"), false});
            const QString naoInformado = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + h.processo
                                         + QStringLiteral(" Código do Fornecedor: ") + h.codif
                                         + QStringLiteral(", Documento do Fornecedor: ") + h.nroDocumento;
            const QString informar = QStringLiteral("INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO "
                                                    "DE FORNECEDORES >> SÓCIOS(PREENCHER O MESMO PARA TODOS)");
            // Date and number are checked apart, so a company lacking both gets two entries.
            if (Texto_Em_Branco(h.dataRegistro))
                Gravar_Log({QStringLiteral("(10) DATA DO REGISTRO NO ÓRGÃO"), naoInformado, informar, false});
            if (Texto_Em_Branco(h.nroRegistro))
                Gravar_Log({QStringLiteral("(10) NÚMERO DO REGISTRO"), naoInformado, informar, false});
            // CVM date and number go together: one without the other is logged by this check or
            // the next, while a company with neither passes in silence.
            if (h.dataRegistroCVM.isEmpty() && !h.nroRegistroCVM.isEmpty())
                Gravar_Log({QStringLiteral("PROCESSO: ") + h.processo, QStringLiteral("Completar Data Registro CVM"),
                            QStringLiteral("Fornecedor CÓDIGO: ") + h.codif + cnpj
                                + QStringLiteral(" O campo 'Data de Registro CVM' deve ser informado"),
                            false});
            if (!h.dataRegistroCVM.isEmpty() && h.nroRegistroCVM.isEmpty())
                Gravar_Log({QStringLiteral("PROCESSO: ") + h.processo, QStringLiteral("Completar Nro Registro CVM"),
                            QStringLiteral("Fornecedor CÓDIGO:") + h.codif + cnpj
                                + QStringLiteral(" O campo 'Nro de Registro CVM' deve ser informado"),
                            false});
        }
    }
    h.tipoCadastro = Tipo_Cadastro_Edital_Linha(campo(CdsAux, "TIPOCADASTRO"), true);
}
