// 5.09 PARELIC: the legal or technical opinions on each process the
// submission carries in its publication package, with the CPF of the one
// who signed them (record 10); annulled processes are not sent.
#include "generators/2026/TdmGERA2026.h"

#include "generators/2026/Registros2026.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/PARELIC/ParecerLicitacao.h"

namespace PARELIC_2026_ {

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

// The entity's tendering processes (open, classified or closed) with their
// opinions signed by a CPF holder, one row per process and opinion.
QString Sql()
{
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, PA.PARECERDT AS DATAPARECER, "
                          "PA.PARECERRESPDOC AS NROCPF, "
                          "CASE PA.PARECER WHEN 'T' THEN '1' WHEN 'E' THEN '2' WHEN 'J' THEN '3' ELSE '4' END "
                          "AS TIPOPARECER, "
                          "PA.DETALHE, CL.SEQUENCIAFASES_TCE "
                          "FROM CADLIC CL "
                          "JOIN TABEMPRESA E ON E.EMPRESA = CL.EMPRESA AND E.DB = CL.DB "
                          "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                          "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
                          "JOIN PARECERLIC PA ON PA.NUMLIC = CL.NUMLIC AND PA.DB = CL.DB "
                          "WHERE CL.COMP IN ('1', '2', '3') AND CL.EMPRESA = :EMPRESA AND")
           + TdmGERA2026::SQL_Regra_Carona() + QStringLiteral("AND") + TdmGERA2026::SQL_Modalidade_Licitacao()
           + QStringLiteral("AND PA.PARECERRESPTPDOC = 'C' ") + TdmGERA2026::SQL_Da_Base({"CL", "MA", "ML"})
           + QStringLiteral(" ORDER BY EXERCICIOLICITACAO, NROPROCESSOLICITATORIO, NUMLIC, DATAPARECER, "
                            "TIPOPARECER, NROCPF");
}

// Phase orders the file carries: judgement first or qualification first (a
// blank one is the first).
bool Ordem_De_Fases(const QString& sequencia)
{
    const QString s = sequencia.trimmed();
    return s.isEmpty() || s.startsWith(u'1') || s.startsWith(u'2');
}

} // namespace PARELIC_2026_

void TdmGERA2026::GeraEDITAL_PARELIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const int remessa = Numero_Remessa();
    if (!Controle_Tem_Registros_Pacote(remessa, CodEntidade, 1, FAmbienteEdital)
        && !Controle_Tem_Registros_Pacote(remessa, CodEntidade, 3, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }

    Abrir_Consulta(PARELIC_2026_::Sql(), CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
    // Also without any opinion: the published processes still lack theirs.
    Abrir_Controle_Edital();
    if (!CdsAux.IsEmpty()) {
        const TBasesAnteriores bases(*this);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            const QString numlic = campo(CdsAux, "NUMLIC").trimmed();
            const QString exercicio = campo(CdsAux, "EXERCICIOLICITACAO").trimmed();
            const TResponsavelEdital r
                = Responsavel_Edital(campo(CdsAux, "ORGAORESP"), campo(CdsAux, "UNIDRESP"), exercicio);
            if (PARELIC_2026_::Ordem_De_Fases(campo(CdsAux, "SEQUENCIAFASES_TCE"))
                && !(FProcLicAnuladoLista && FProcLicAnuladoLista->contains(numlic))
                && Localizar_Controle(numlic, 1)) {
                Gravar_Linha(Formata_Registro(PARELIC_2026_::k10(), ParecerLicitacao::Valores(CdsAux, r)), true);
                ++Contador;
                Marcar_Controle();
            }
            Proximo_Registro();
        }
    }
    if (Contador == 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
    Verificar_Processos_Nao_Gerados(
        1, QStringLiteral("PROCESSO NÃO RELACIONADO NO REGISTRO 10 (PARELIC CONSTAR NO PACOTE 1)"),
        QStringLiteral("VERIFICAR PARÂMETROS UTILIZADOS OU CONTATAR SUPORTE"), true);
    QControleEdital.Close();
}
