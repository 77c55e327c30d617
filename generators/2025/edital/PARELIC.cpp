// 5.09 PARELIC: the opinions issued in the sessions of each ratified process
// the submission carries in its ratification package, with the CPF of the
// one who signed them (record 10); annulled processes are not sent.
// Unlike 2026: package 3, only ratified processes reached through their
// winning final prices and the opinions of the same session, no blank phase order.
#include "generators/2025/TdmGERA2025.h"

#include "generators/2025/Registros2025.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/PARELIC/ParecerLicitacao.h"

namespace PARELIC_2025_ {

namespace P = ParecerLicitacao;

const TTabelaCampos<P::TValores>& k10()
{
    static const TTabelaCampos<P::TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&P::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&P::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&P::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&P::TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&P::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&P::TValores::processo>},
        {.nome = "dataParecer", .tipo = u"DS", .tamanho = 8, .valor = Membro<&P::TValores::data>},
        {.nome = "tipoParecer", .tipo = u"TF", .tamanho = 1, .valor = Membro<&P::TValores::tipo>},
        {.nome = "dscTipoParecer", .tipo = u"ST", .tamanho = 150, .valor = P::Descricao},
        {.nome = "nroCpf", .tipo = u"ST", .tamanho = 11, .valor = Membro<&P::TValores::cpf>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), k10())};
}

// The ratification package, whatever the order of the phases.
constexpr int kPacote = 3;

// The entity's ratified tenders with the opinions of the sessions their
// winning final prices were decided in, signed by a CPF holder; one row per
// process and opinion. A proposal without its own status takes the status
// rows of its process.
QString Sql()
{
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.PROCLIC, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, PA.PARECERDT AS DATAPARECER, "
                          "PA.PARECERRESPDOC AS NROCPF, "
                          "CASE PA.PARECER WHEN 'T' THEN '1' WHEN 'E' THEN '2' WHEN 'J' THEN '3' ELSE '4' END "
                          "AS TIPOPARECER, "
                          "PA.DETALHE, PA.PARECERRESP, CL.SEQUENCIAFASES_TCE "
                          "FROM CADPRO_FINAL F "
                          "JOIN CADPRO_PROPOSTA CP ON CP.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                          "LEFT JOIN CADPRO_STATUS ST ON ST.PK_CADPRO_STATUS = CP.FK_CADPRO_STATUS "
                          "LEFT JOIN CADPRO_STATUS ST2 ON CP.FK_CADPRO_STATUS IS NULL "
                          "AND ST2.NUMLIC = F.NUMLIC AND ST2.DB = F.DB "
                          "JOIN CADLIC_SESSAO CS ON CS.PK_CADLIC_SESSAO = COALESCE(ST.FK_CADLIC_SESSAO, "
                          "ST2.FK_CADLIC_SESSAO) "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CS.FK_CADLIC "
                          "JOIN TABEMPRESA E ON E.EMPRESA = CL.EMPRESA AND E.DB = CL.DB "
                          "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                          "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
                          "JOIN CADLICITACAO CLT ON CLT.FK_CADLIC = CL.PK_CADLIC "
                          "JOIN PARECERLIC PA ON PA.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                          "WHERE F.SUBEM = 1 AND CL.COMP = '3' AND CL.DTHOM IS NOT NULL "
                          "AND CL.EMPRESA = :EMPRESA AND")
           + TdmGERA2025::SQL_Regra_Carona() + QStringLiteral("AND")
           + TModuloGerador::SQL_Modalidade_Licitacao() + QStringLiteral("AND PA.PARECERRESPTPDOC = 'C' ")
           + TModuloGerador::SQL_Da_Base({"F", "CL", "MA", "ML", "PA"})
           + QStringLiteral(" ORDER BY EXERCICIOLICITACAO, NROPROCESSOLICITATORIO, NUMLIC, DATAPARECER, "
                            "TIPOPARECER, NROCPF");
}

// Phase orders the file carries: judgement first or qualification first.
bool Ordem_De_Fases(const QString& sequencia)
{
    const QString s = sequencia.trimmed();
    return s.startsWith(u'1') || s.startsWith(u'2');
}

} // namespace PARELIC_2025_

void TdmGERA2025::GeraEDITAL_PARELIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    if (!Controle_Tem_Registros_Pacote(Numero_Remessa(), CodEntidade, PARELIC_2025_::kPacote, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }

    const TBasesAnteriores bases(*this);
    Abrir_Consulta(PARELIC_2025_::Sql(), CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
    // No opinion at all: nothing to check the submission against.
    if (CdsAux.IsEmpty()) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    // The older control's rows of the submission published in the exercise.
    Abrir_Controle_Edital(QStringLiteral("EDITAL"), TControleAntigo{false, true});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const QString numlic = campo(CdsAux, "NUMLIC").trimmed();
        const QString exercicio = campo(CdsAux, "EXERCICIOLICITACAO").trimmed();
        const TResponsavelEdital r
            = Responsavel_Edital(campo(CdsAux, "ORGAORESP"), campo(CdsAux, "UNIDRESP"), exercicio);
        if (PARELIC_2025_::Ordem_De_Fases(campo(CdsAux, "SEQUENCIAFASES_TCE"))
            && Localizar_Controle(numlic, PARELIC_2025_::kPacote)
            && !(FProcLicAnuladoLista && FProcLicAnuladoLista->contains(numlic))) {
            Gravar_Linha(Formata_Registro(PARELIC_2025_::k10(), ParecerLicitacao::Valores(CdsAux, r)), true);
            ++Contador;
            Marcar_Controle();
        }
        Proximo_Registro();
    }
    if (Contador == 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
    Verificar_Processos_Nao_Gerados(PARELIC_2025_::kPacote, QStringLiteral("PROCESSO NÃO RELACIONADO NO REGISTRO 10"),
                                    QStringLiteral("VERIFICAR PARÂMETROS UTILIZADOS OU CONTATAR SUPORTE"), true);
    QControleEdital.Close();
}
