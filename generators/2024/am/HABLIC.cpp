// 5.15 HABLIC: the suppliers taking part in the month's processes with a
// winning proposal, with their registration and certificates (10), the
// members of a company's partnership (11) and the reserved record (20).
// Against 2025: the processes of the month, no registration kind and no
// consortium unit, body TF 2 from the year of ratification, the social
// object checked before the observations fill it, and the cited suppliers
// and partners go to the persons file.
// Records: registro10 (the qualified supplier), registro11 (the partners).
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace HABLIC2024_ {

using CamposCds::campo;
using CamposCds::data;

// Winning proposals of the entity's processes of the month over CADLIC
// `alias` (`juncoes` after its own), of the first award in a reverse auction.
QString Vencedoras(const char* alias, const char* juncoes = "")
{
    const QString a = QLatin1String(alias);
    return QStringLiteral("FROM CADPRO_FINAL F JOIN CADPRO CP2 ON CP2.FK_CADPRO_FINAL = F.PK_CADPRO_FINAL "
                          "JOIN CADPRO_PROPOSTA P ON P.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                          "JOIN CADLIC %1 ON %1.NUMLIC = P.NUMLIC AND %1.DB = P.DB "
                          "JOIN CADLICITACAO L%1 ON L%1.FK_CADLIC = %1.PK_CADLIC "
                          "JOIN MODLICANO MA%1 ON MA%1.PK_MODLICANO = %1.FK_MODLICANO "
                          "JOIN MODLIC ML%1 ON ML%1.PK_MODLIC = MA%1.FK_MODLIC %2"
                          "WHERE F.STATUS = 'C' AND %1.EMPRESA = :EMPRESA AND")
               .arg(a, QLatin1String(juncoes))
           + TdmGERA2024::SQL_Licitacoes_Mes(a)
           + QStringLiteral("AND (ML%1.DESCMODLEI NOT STARTING WITH 'PREGÃO' "
                            "OR COALESCE(CP2.SUBEM_ORIGEM, CP2.SUBEM) = 1) ")
                 .arg(a)
           + TModuloGerador::SQL_Da_Base({"F", "CP2", "P"});
}

// The suppliers of the processes of the month with a winning proposal that
// are among the accepted winners of any process of the month, by process
// and supplier.
QString Sql()
{
    return TModuloGerador::SQL_Habilitados(
        "CAST(CL.DTENV AS DATE)", QStringLiteral(", EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO "),
        QStringLiteral(" AND CL.PK_CADLIC IN (SELECT V.PK_CADLIC ") + Vencedoras("V")
            + QStringLiteral(") AND PR.FK_DESFOR IN (SELECT PS.FK_DESFOR ")
            + Vencedoras("W", "JOIN PROLICS PS ON PS.PK_PROLICS = P.FK_PROLICS "
                              "JOIN CADPRO_STATUS STAT ON STAT.NUMLIC = F.NUMLIC AND STAT.DB = F.DB "
                              "JOIN CADLIC_SESSAO SES ON SES.PK_CADLIC_SESSAO = STAT.FK_CADLIC_SESSAO ")
            + QStringLiteral("AND COALESCE(NULLIF(STAT.ACEITO, ''), 'X') <> 'F') AND")
            + TdmGERA2024::SQL_Modalidades_Licitacao() + QStringLiteral(" ORDER BY 2, 11"));
}

QString f(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

const char* const kCadastro = "INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES";

// The working values of CdsAux's current supplier.
struct Habilitado {
    QString codif, nroDocumento, tipoDocumento, objetoSocial, orgaoRegistro, dataRegistro, nroRegistro;
    QString dataRegistroCVM, nroRegistroCVM, presenca, renuncia;
    TModuloGerador::TResponsavelEdital r;
    bool vencedor = false;
    bool juridica() const { return tipoDocumento == QLatin1String("2"); }
};

// Activities, partners' registration and the winner's checks of a company.
void Empresa(TdmGERA2024& dm, Habilitado& h)
{
    TClientDataSet& cds = dm.CdsAux;
    h.orgaoRegistro = QStringLiteral("1");
    const TModuloGerador::TValores fornecedor{
        {QStringLiteral("PK_DESFOR"), cds.FieldByName(QStringLiteral("PK_DESFOR")).Value()}};
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT C.DESCRICAO FROM DESFOR_ATIVIDADES A "
                                     "JOIN DESFOR_ATIV C ON C.PK_DESFOR_ATIV = A.FK_DESFOR_ATIV "
                                     "WHERE A.FK_DESFOR = :PK_DESFOR")
                          + TModuloGerador::SQL_Da_Base({"A", "C"}) + QStringLiteral(" ORDER BY 1"),
                      dm.CdsAux2, fornecedor);
    QStringList atividades;
    for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next())
        atividades << campo(dm.CdsAux2, "DESCRICAO");
    h.objetoSocial = atividades.join(QStringLiteral(". "));
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT S.CODIF, S.DT_JUNTACOMER, S.NUMREGISTRO FROM DESFOR_SOCIOS S "
                                     "WHERE S.FK_CODIF = :PK_DESFOR")
                          + TModuloGerador::SQL_Da_Base({"S"}),
                      dm.CdsAux8, fornecedor);
    if (dm.CdsAux8.RecordCount() > 1)
        dm.Gravar_Log({QStringLiteral("SÓCIOS DO FORNECEDOR CÓDIGO ") + h.codif,
                       QStringLiteral("ESTÃO COM DATA DE REGISTRO E/OU NÚMERO DE REGISTRO DIFERENTES"),
                       QStringLiteral("VERIFICAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE "
                                      "FORNECEDORES >> SÓCIOS"),
                       false});
    dm.CdsAux8.Close();
    if (!h.vencedor)
        return;
    const QString cnpj = QStringLiteral(", CNPJ: ") + h.nroDocumento;
    if (Texto_Em_Branco(h.objetoSocial)) {
        dm.Gravar_Log({QStringLiteral("Atividades do fornecedor CÓDIGO: ") + h.codif + cnpj,
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("COMPRAS > CADASTROS > FORNECEDORES > CADASTROS DE FORNECEDORES"), false});
        h.objetoSocial = campo(cds, "OBSERVACOES");
    }
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Código do Fornecedor: ") + h.codif
                                 + QStringLiteral(", Documento do Fornecedor: ") + h.nroDocumento;
    const QString informar = QStringLiteral("INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO "
                                            "DE FORNECEDORES >> SÓCIOS(PREENCHER O MESMO PARA TODOS)");
    if (Texto_Em_Branco(h.dataRegistro))
        dm.Gravar_Log({QStringLiteral("(10) DATA DO REGISTRO NO ÓRGÃO"), naoInformado, informar, false});
    if (Texto_Em_Branco(h.nroRegistro))
        dm.Gravar_Log({QStringLiteral("(10) NÚMERO DO REGISTRO"), naoInformado, informar, false});
    if (h.dataRegistroCVM.isEmpty() && !h.nroRegistroCVM.isEmpty())
        dm.Gravar_Log({QStringLiteral("HABLIC"), QStringLiteral("Completar Data Registro CVM"),
                       QStringLiteral("Fornecedor CÓDIGO: ") + h.codif + cnpj
                           + QStringLiteral(" O campo 'Data de Registro CVM' deve ser informado"),
                       false});
    if (!h.dataRegistroCVM.isEmpty() && h.nroRegistroCVM.isEmpty())
        dm.Gravar_Log({QStringLiteral("HABLIC"), QStringLiteral("Completar Nro Registro CVM"),
                       QStringLiteral("Fornecedor CÓDIGO:") + h.codif + cnpj
                           + QStringLiteral(" O campo 'Nro de Registro CVM' deve ser informado"),
                       false});
}

Habilitado Ler(TdmGERA2024& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    Habilitado h;
    h.codif = campo(cds, "CODIF");
    h.nroDocumento = campo(cds, "NRODOCUMENTO");
    h.tipoDocumento = campo(cds, "TIPODOCUMENTO").trimmed();
    dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 CP.NUMLIC FROM CADPRO CP WHERE CP.STATUS = 'C' "
                                     "AND COALESCE(CP.SUBEM_ORIGEM, CP.SUBEM) = 1 AND CP.NUMLIC = :NUMLIC "
                                     "AND CP.CODIF = :CODIF")
                          + TModuloGerador::SQL_Da_Base({"CP"}),
                      dm.CdsAux1,
                      {{QStringLiteral("NUMLIC"), cds.FieldByName(QStringLiteral("NUMLIC")).Value()},
                       {QStringLiteral("CODIF"), cds.FieldByName(QStringLiteral("CODIF")).Value()}});
    h.vencedor = !dm.CdsAux1.Eof();
    dm.CdsAux1.Close();
    const bool lei14133 = campo(cds, "LEILICITACAO").trimmed() == QLatin1String("1");
    h.presenca = lei14133 ? QString() : campo(cds, "PRESENCALICITANTES");
    h.renuncia = lei14133 ? QString() : campo(cds, "RENUNCIARECURSO");
    h.r = dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                     campo(cds, "EXERCICIOHOMOLOGACAO"));
    if (h.juridica()) {
        h.dataRegistro = data(cds, "DATAREGISTRO");
        h.nroRegistro = campo(cds, "NROREGISTRO");
        h.dataRegistroCVM = data(cds, "DATAREGISTROCVM");
        h.nroRegistroCVM = campo(cds, "NROREGISTROCVM");
        Empresa(dm, h);
    }
    return h;
}

QString Cabecalho(TClientDataSet& cds, const char* registro, const Habilitado& h)
{
    return f("TF", 2, QLatin1String(registro)) + f("TF", 2, h.r.orgao) + f("ST", 8, h.r.unidade)
           + f("ST", 4, campo(cds, "EXERCICIOLICITACAO")) + f("ST", 16, campo(cds, "NROPROCESSOLICITATORIO"));
}

void registro10(TdmGERA2024& dm, const Habilitado& h)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Cabecalho(cds, "10", h) + f("TF", 1, h.tipoDocumento) + f("ST", 14, Somente_Numeros(h.nroDocumento))
                        + f("ST", 2000, h.juridica() ? h.objetoSocial : QString()) + f("ST", 1, h.orgaoRegistro)
                        + f("DS", 8, h.dataRegistro) + f("ST", 20, h.nroRegistro) + f("DS", 8, h.dataRegistroCVM)
                        + f("ST", 20, h.nroRegistroCVM) + f("ST", 30, campo(cds, "NROINSCRICAOESTADUAL"))
                        + f("TF", 2, campo(cds, "UFINSCRICAOESTADUAL"))
                        + f("ST", 30, campo(cds, "NROCERTIDAOREGULINSS"))
                        + f("DS", 8, data(cds, "DTEMISSAOCERTIDAOREGULINSS"))
                        + f("DS", 8, data(cds, "DTVALIDADECERTIDAOREGULINSS"))
                        + f("ST", 30, campo(cds, "NROCERTIDAOREGULFGTS"))
                        + f("DS", 8, data(cds, "DTEMISSAOCERTIDAOREGULFGTS"))
                        + f("DS", 8, data(cds, "DTVALIDADECERTIDAOREGULFGTS")) + f("ST", 30, campo(cds, "NROCNDT"))
                        + f("DS", 8, data(cds, "DTEMISSAOCNDT")) + f("DS", 8, data(cds, "DTVALIDADECNDT"))
                        + f("DS", 8, data(cds, "DTHABILITACAO")) + f("ST", 1, h.presenca) + f("ST", 1, h.renuncia),
                    true);
    ++dm.Contador;
}

void registro11(TdmGERA2024& dm, const Habilitado& h)
{
    TClientDataSet& cds = dm.CdsAux;
    TClientDataSet& socio = dm.CdsAux2;
    dm.Abrir_Consulta(TModuloGerador::SQL_Socios_Habilitacao(), socio,
                      {{QStringLiteral("PK_DESFOR"), cds.FieldByName(QStringLiteral("PK_DESFOR")).Value()}});
    const int socios = socio.RecordCount();
    for (socio.First(); !socio.Eof(); socio.Next()) {
        const QString participacao = campo(socio, "TIPOPARTICIPACAO");
        const QString docSocio = campo(socio, "NRODOCUMENTOSOCIO");
        const QString codSocio = campo(socio, "CODIF");
        if (h.vencedor) {
            const QString p = participacao.trimmed();
            if (!p.isEmpty() && socios <= 1 && (p == QLatin1String("1") || p == QLatin1String("2")))
                dm.Gravar_Log({QStringLiteral("(11) HABLIC"), QStringLiteral("Completar"),
                               QStringLiteral("Fornecedor CÓDIGO: ") + h.codif + QStringLiteral(", CNPJ: ")
                                   + h.nroDocumento
                                   + QStringLiteral(" É NECESSÁRIO INFORMAR TODOS OS TIPOS DE PARTICIPAÇÃO "
                                                    "(\"1-Representante Legal\" e \"2-Demais membros do "
                                                    "quadro societário\") NO QUADRO SOCIETÁRIO PARA EMPRESA "
                                                    "HABILITADA"),
                               false});
            if (p.isEmpty())
                dm.Gravar_Log({QStringLiteral("(11) TIPO DE PARTICIPAÇÃO NO QUADRO SOCIETÁRIO"),
                               QStringLiteral("NÃO INFORMADO. FORNECEDOR CÓDIGO: ") + h.codif
                                   + QStringLiteral(", DOCUMENTO: ") + h.nroDocumento
                                   + QStringLiteral(" DOCUMENTO DO SÓCIO: ") + docSocio,
                               QString::fromUtf8(kCadastro) + QStringLiteral(" >> SÓCIOS"), false});
            if (!Texto_Em_Branco(codSocio) && Texto_Em_Branco(campo(socio, "TIPODOCUMENTOSOCIO")))
                dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO"),
                               QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + codSocio,
                               QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> "
                                              "CADASTRO DE FORNECEDORES"),
                               false});
        }
        dm.Adicionar_Fornecedor_Remessa(codSocio);
        dm.Gravar_Linha(Cabecalho(cds, "11", h) + f("ST", 14, Somente_Numeros(h.nroDocumento))
                            + f("TF", 1, campo(socio, "TIPODOCUMENTOSOCIO")) + f("ST", 14, Somente_Numeros(docSocio))
                            + f("TF", 1, participacao),
                        true);
        ++dm.Contador;
    }
    socio.Close();
}

} // namespace HABLIC2024_

void TdmGERA2024::GeraAM_HABLIC()
{
    using HABLIC2024_::campo;
    if (!Abrir_Arquivo(QStringLiteral("5.15 HABLIC - Habilitação da Licitação")))
        return;
    {
        const TBasesAnteriores bases(*this);
        Contador = 0;
        Abrir_Consulta(HABLIC2024_::Sql(), CdsAux, Valores_Licitacoes_Mes());
        Abrir_Consulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 0"), CdsAux3);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            Adicionar_Fornecedor_Remessa(campo(CdsAux, "CODIF"));
            const HABLIC2024_::Habilitado h = HABLIC2024_::Ler(*this);
            HABLIC2024_::registro10(*this, h);
            if (h.juridica())
                HABLIC2024_::registro11(*this, h);
            Proximo_Registro();
        }
        for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next())
            RegistrosEdital::Gravar_Habilitacao_Reservada(
                *this, {{"ST", 2},  {"ST", 8},  {"ST", 4},  {"ST", 16}, {"ST", 1},  {"ST", 14}, {"DS", 8},
                        {"ST", 4},  {"ST", 15}, {"ST", 30}, {"ST", 2},  {"ST", 30}, {"DS", 8},  {"DS", 8},
                        {"ST", 30}, {"DS", 8},  {"DS", 8},  {"ST", 30}, {"DS", 8},  {"DS", 8}});
        CdsAux3.Close();
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
