/*
 * Builds the values of the supplier qualification records and logs what is absent from a
 * supplier's registration. Fornecedor fills the fields that depend on the supplier alone, and
 * Valores10 and Valores11 take that result and add the process and the certificates or the
 * partner. Vencedor and Ler_Empresa run their own queries for the supplier on the current row of
 * CdsAux, so that cursor must not move between them. They use CdsAux1, CdsAux2 and CdsAux8 as
 * scratch datasets, and whatever a caller had open there is lost.
 */
#include "generators/common/arquivos/HabilitacaoLicitacao.h"

#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/ItensLicitacao.h"
#include "generators/common/modulo/CamposCds.h"

namespace HabilitacaoLicitacao {

using CamposCds::campo;

// The record type, process and certificates are left empty here, so the result is a base for a
// record and not yet a line to write.
TValores Fornecedor(const TModuloGerador::THabilitacao& h)
{
    // The company's purpose is passed on for document type 2 alone; with type 1 the field stays
    // empty even if the source holds a text.
    return {.tipoCadastro = h.tipoCadastro,
            .orgao = h.responsavel.orgao,
            .unidade = h.responsavel.unidade,
            .unidadeConsorcio = h.responsavel.unidadeConsorcio,
            .tipoDocumento = h.tipoDocumento,
            .documento = Somente_Numeros(h.nroDocumento),
            .nomeEstrangeiro = h.nomeEstrangeiro,
            .objetoSocial = h.tipoDocumento == QLatin1String("2") ? h.objetoSocial : QString(),
            .orgaoRegistro = h.orgaoRegistro,
            .dataRegistro = h.dataRegistro,
            .nroRegistro = h.nroRegistro,
            .dataRegistroCVM = h.dataRegistroCVM,
            .nroRegistroCVM = h.nroRegistroCVM,
            .presenca = h.presencaLicitantes,
            .renuncia = h.renunciaRecurso};
}

// `v` is the caller's copy of the supplier's values. Working on a copy lets the same base serve
// several records without one record's fields leaking into the next.
TValores Valores10(TClientDataSet& cds, TValores v)
{
    using CamposCds::data;
    // The date columns go through `data` and the rest through `campo`; a new date column should
    // follow the first.
    v.registro = QStringLiteral("10");
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    v.inscricaoEstadual = campo(cds, "NROINSCRICAOESTADUAL");
    v.uf = campo(cds, "UFINSCRICAOESTADUAL");
    v.nroInss = campo(cds, "NROCERTIDAOREGULINSS");
    v.emissaoInss = data(cds, "DTEMISSAOCERTIDAOREGULINSS");
    v.validadeInss = data(cds, "DTVALIDADECERTIDAOREGULINSS");
    v.nroFgts = campo(cds, "NROCERTIDAOREGULFGTS");
    v.emissaoFgts = data(cds, "DTEMISSAOCERTIDAOREGULFGTS");
    v.validadeFgts = data(cds, "DTVALIDADECERTIDAOREGULFGTS");
    v.nroCndt = campo(cds, "NROCNDT");
    v.emissaoCndt = data(cds, "DTEMISSAOCNDT");
    v.validadeCndt = data(cds, "DTVALIDADECNDT");
    v.dataHabilitacao = data(cds, "DTHABILITACAO");
    return v;
}

// Two rows feed this record: the process comes from `cds` and the partner from `socio`, so both
// cursors must be in place. None of the certificate fields are set, so passing the result of
// Valores10 as `v` would carry them along.
TValores Valores11(TClientDataSet& cds, TClientDataSet& socio, TValores v)
{
    v.registro = QStringLiteral("11");
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    v.tipoDocumentoSocio = campo(socio, "TIPODOCUMENTOSOCIO");
    v.documentoSocio = Somente_Numeros(campo(socio, "NRODOCUMENTOSOCIO"));
    v.nomeEstrangeiroSocio = ItensLicitacao::Opcional(socio, "NOMEESTRANGEIROSOCIO");
    v.participacao = campo(socio, "TIPOPARTICIPACAO");
    return v;
}

// Tells whether the supplier of the current row has at least one item of the process with status
// 'C' and order 1. SUBEM_ORIGEM counts before SUBEM: a row with 2 there and 1 in SUBEM does not
// count, while null there and 1 in SUBEM does.
bool Vencedor(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    // One row is enough for the answer, so the query stops at the first.
    dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 CP.NUMLIC FROM CADPRO CP WHERE CP.STATUS = 'C' "
                                     "AND COALESCE(CP.SUBEM_ORIGEM, CP.SUBEM) = 1 AND CP.NUMLIC = :NUMLIC "
                                     "AND CP.CODIF = :CODIF")
                          + TModuloGerador::SQL_Da_Base({"CP"}),
                      dm.CdsAux1,
                      {{QStringLiteral("NUMLIC"), cds.FieldByName(QStringLiteral("NUMLIC")).Value()},
                       {QStringLiteral("CODIF"), cds.FieldByName(QStringLiteral("CODIF")).Value()}});
    // The answer is taken before the dataset is closed, since Eof must be read from the open
    // result.
    const bool venceu = !dm.CdsAux1.Eof();
    dm.CdsAux1.Close();
    return venceu;
}

// Fills the company's purpose and logs gaps in its registration. The caller must have set
// `vencedor`, the code, the document and the registration fields of `e` beforehand, because they
// are read here and not loaded.
void Ler_Empresa(TModuloGerador& dm, TEmpresa& e)
{
    // The same key is bound in both queries below and is copied out of CdsAux once.
    const TModuloGerador::TValores fornecedor{
        {QStringLiteral("PK_DESFOR"), dm.CdsAux.FieldByName(QStringLiteral("PK_DESFOR")).Value()}};
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT C.DESCRICAO FROM DESFOR_ATIVIDADES A "
                                     "JOIN DESFOR_ATIV C ON C.PK_DESFOR_ATIV = A.FK_DESFOR_ATIV "
                                     "WHERE A.FK_DESFOR = :PK_DESFOR")
                          + TModuloGerador::SQL_Da_Base({"A", "C"}) + QStringLiteral(" ORDER BY 1"),
                      dm.CdsAux2, fornecedor);
    QStringList atividades;
    for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next())
        atividades << campo(dm.CdsAux2, "DESCRICAO");
    // Activities "Obras" and "Transporte" give "Obras. Transporte"; no activity gives an empty
    // string, which the winner's part below treats as not informed. Any earlier value is replaced.
    e.objetoSocial = atividades.join(QStringLiteral(". "));
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT S.CODIF, S.DT_JUNTACOMER, S.NUMREGISTRO FROM DESFOR_SOCIOS S "
                                     "WHERE S.FK_CODIF = :PK_DESFOR")
                          + TModuloGerador::SQL_Da_Base({"S"}),
                      dm.CdsAux8, fornecedor);
    // DISTINCT reduces equal rows to one, so a second row means that the selected values differ in
    // some way. This stands before the winner's test and so is logged for other suppliers too.
    if (dm.CdsAux8.RecordCount() > 1)
        dm.Gravar_Log({QStringLiteral("SÓCIOS DO FORNECEDOR CÓDIGO ") + e.codif,
                       QStringLiteral("ESTÃO COM DATA DE REGISTRO E/OU NÚMERO DE REGISTRO DIFERENTES"),
                       QStringLiteral("VERIFICAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE "
                                      "FORNECEDORES >> SÓCIOS"),
                       false});
    dm.CdsAux8.Close();
    // From here on the gaps matter for winners only. Another supplier leaves with the joined
    // activities, even when they are empty.
    if (!e.vencedor)
        return;
    const QString cnpj = QStringLiteral(", CNPJ: ") + e.nroDocumento;
    // The log entry is written even though the remarks then stand in for the purpose. If
    // OBSERVACOES is blank as well, the purpose stays blank.
    if (Texto_Em_Branco(e.objetoSocial)) {
        dm.Gravar_Log({QStringLiteral("Atividades do fornecedor CÓDIGO: ") + e.codif + cnpj,
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("COMPRAS > CADASTROS > FORNECEDORES > CADASTROS DE FORNECEDORES"), false});
        e.objetoSocial = campo(dm.CdsAux, "OBSERVACOES");
    }
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Código do Fornecedor: ") + e.codif
                                 + QStringLiteral(", Documento do Fornecedor: ") + e.nroDocumento;
    const QString informar = QStringLiteral("INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO "
                                            "DE FORNECEDORES >> SÓCIOS(PREENCHER O MESMO PARA TODOS)");
    // The date and the number are tested apart, so a supplier lacking both gets two entries.
    if (Texto_Em_Branco(e.dataRegistro))
        dm.Gravar_Log({QStringLiteral("(10) DATA DO REGISTRO NO ÓRGÃO"), naoInformado, informar, false});
    if (Texto_Em_Branco(e.nroRegistro))
        dm.Gravar_Log({QStringLiteral("(10) NÚMERO DO REGISTRO"), naoInformado, informar, false});
    // The two CVM fields go together: both empty or both filled logs nothing, and one without the
    // other logs the one that is absent.
    if (e.dataRegistroCVM.isEmpty() && !e.nroRegistroCVM.isEmpty())
        dm.Gravar_Log({QStringLiteral("HABLIC"), QStringLiteral("Completar Data Registro CVM"),
                       QStringLiteral("Fornecedor CÓDIGO: ") + e.codif + cnpj
                           + QStringLiteral(" O campo 'Data de Registro CVM' deve ser informado"),
                       false});
    if (!e.dataRegistroCVM.isEmpty() && e.nroRegistroCVM.isEmpty())
        dm.Gravar_Log({QStringLiteral("HABLIC"), QStringLiteral("Completar Nro Registro CVM"),
                       QStringLiteral("Fornecedor CÓDIGO:") + e.codif + cnpj
                           + QStringLiteral(" O campo 'Nro de Registro CVM' deve ser informado"),
                       false});
}

// Checks one partner row, where `socios` is the number of partners the caller counted for the
// company. The tests are independent, so a row can log more than one entry.
void Verificar_Socio(TModuloGerador& dm, const TEmpresa& e, TClientDataSet& socio, int socios)
{
    const QString p = campo(socio, "TIPOPARTICIPACAO").trimmed();
    const QString codSocio = campo(socio, "CODIF");
    // A single partner cannot cover both kinds of participation. With `socios` 1 and type 2 the
    // entry is logged; with `socios` 2 it is not, and the types of the two are not compared here.
    if (!p.isEmpty() && socios <= 1 && (p == QLatin1String("1") || p == QLatin1String("2")))
        dm.Gravar_Log({QStringLiteral("(11) HABLIC"), QStringLiteral("Completar"),
                       QStringLiteral("Fornecedor CÓDIGO: ") + e.codif + QStringLiteral(", CNPJ: ") + e.nroDocumento
                           + QStringLiteral(" É NECESSÁRIO INFORMAR TODOS OS TIPOS DE PARTICIPAÇÃO "
                                            "(\"1-Representante Legal\" e \"2-Demais membros do "
                                            "quadro societário\") NO QUADRO SOCIETÁRIO PARA EMPRESA "
                                            "HABILITADA"),
                       false});
    // An empty type fails the test above, so a partner gets either that entry or this one.
    if (p.isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) TIPO DE PARTICIPAÇÃO NO QUADRO SOCIETÁRIO"),
                       QStringLiteral("NÃO INFORMADO. FORNECEDOR CÓDIGO: ") + e.codif + QStringLiteral(", DOCUMENTO: ")
                           + e.nroDocumento + QStringLiteral(" DOCUMENTO DO SÓCIO: ")
                           + campo(socio, "NRODOCUMENTOSOCIO"),
                       QStringLiteral("INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE "
                                      "FORNECEDORES >> SÓCIOS"),
                       false});
    // The document type is asked for only when the partner row carries a code; a row with a blank
    // code is passed over.
    if (!Texto_Em_Branco(codSocio) && Texto_Em_Branco(campo(socio, "TIPODOCUMENTOSOCIO")))
        dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO"), QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + codSocio,
                       QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"),
                       false});
}

// Writes one record 20 that has nothing but its type, after logging its six absent fields. There
// is no condition inside, so the caller decides when the record is due.
void Gravar_Reservado(TModuloGerador& dm, const TTabela& tabela)
{
    for (const char* legenda :
         {"(20) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO", "(20) NÚMERO DO PROCESSO LICITATÓRIO",
          "(20) TIPO DO DOCUMENTO", "(20) NÚMERO DO DOCUMENTO", "(20) DATA DO CREDENCIAMENTO",
          "(20) CÓDIGO DO ITEM"})
        dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString(), false});
    // The members not named are empty, so `tabela` formats its other fields from empty values.
    dm.Gravar_Linha(Formata_Registro(tabela, {.registro = QStringLiteral("20")}), true);
    // The line counts like any other, so a file that holds only this record has a counter above
    // zero.
    ++dm.Contador;
}

} // namespace HabilitacaoLicitacao
