// 5.05 PARTLIC: the suppliers that took part in the sessions of each process
// the submission carries in its judgement package (10), one record per
// distinct participant. Against 2026: no foreign name.
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/PARTLIC/ParticipantesLicitacao.h"

// Internal: the 2026 module has functions of the same names.
namespace PARTLIC_ {
namespace {

QString Sql()
{
    return ParticipantesLicitacao::SQL(QStringLiteral(" CL.DATAE IS NOT NULL AND") + TdmGERA2025::SQL_Regra_Carona(),
                                       {{QStringLiteral("CL.NUMLIC"), QStringLiteral("NUMLIC")}});
}

} // namespace
} // namespace PARTLIC_

void TdmGERA2025::GeraEDITAL_PARTLIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo(QStringLiteral("5.05 PARTLIC - Participantes da Licitação")))
        return;
    Contador = 0;
    if (!Controle_Tem_Registros_Pacote(Numero_Remessa(), CodEntidade, 2, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }

    {
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(PARTLIC_::Sql(), CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        Abrir_Controle_Edital();
        while (!CdsAux.Eof()) {
            if (Localizar_Controle(campo(CdsAux, "NUMLIC"), 2)) {
                ++Contador;
                const TResponsavelEdital r = Responsavel_Edital(
                    campo(CdsAux, "CODORGAO"), campo(CdsAux, "CODUNIDADESUB"), campo(CdsAux, "EXERCICIOLICITACAO"));
                Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                                 + Formata_Campo(QStringLiteral("TF"), 3, r.orgao)
                                 + Formata_Campo(QStringLiteral("ST"), 8, r.unidade)
                                 + Formata_Campo(QStringLiteral("ST"), 4, r.unidadeConsorcio)
                                 + Formata_Campo(QStringLiteral("ST"), 4, campo(CdsAux, "EXERCICIOLICITACAO").trimmed())
                                 + Formata_Campo(QStringLiteral("ST"), 16,
                                                 campo(CdsAux, "NROPROCESSOLICITATORIO").trimmed())
                                 + Formata_Campo(QStringLiteral("TF"), 1, campo(CdsAux, "TIPODOCUMENTO").trimmed())
                                 + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(CdsAux, "NRODOCUMENTO"))),
                             true);
                Marcar_Controle();
            }
            Proximo_Registro();
        }
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
    Verificar_Processos_Nao_Gerados(2);
    QControleEdital.Close();
}
