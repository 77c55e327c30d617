// CONSID of the procurement package: the user's considerations on
// procurement processes, each with the court data of its process.
#include "generators/common/arquivos/EDITAL/CONSID/CONSID.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <map>

namespace CONSID_ {

struct Processo {
    QString orgao;
    QString unidade;
    QString ano;
    QString numero;
    QString tipo;
};

// Trims the entity alone; the process number must match as stored. The map is filled and searched
// through this same function, so the two keys cannot drift apart.
QString chaveProcesso(const QString& empresa, const QString& proclic)
{
    return CamposCds::TLinhasPorChave::chave({empresa.trimmed(), proclic});
}

// The earlier bases are read once per run of the file; they go away also when
// a query raises.
struct BasesAbertas {
    TModuloGerador& dm;
    ~BasesAbertas() { dm.Fechar_Bases_Anteriores(); }
};

} // namespace CONSID_

void Escritores::GeraEDITAL_CONSID(TModuloGerador& dm)
{
    using CamposCds::campo;
    std::map<QString, CONSID_::Processo> processos;
    // Stands before the first query, so leaving at any point from here on reaches the closing
    // call.
    const CONSID_::BasesAbertas bases{dm};
    // The files whose considerations name the process itself.
    const QString comProcesso =
        QStringLiteral("ABERLIC, RESPLIC, PARTLIC, HABLIC, JULGLIC, HOMOLIC, PARELIC, REGADESAO e DISPENSA");

    const auto carregarProcessos = [&] {
        dm.Abrir_Consulta(
            QStringLiteral(
                "SELECT DISTINCT CL.PK_CADLIC, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CL.ANO, "
                "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, CL.PROCLIC, CL.NUMLIC, CL.EMPRESA, CL.ARTIGO_INCISO, ")
                + TModuloGerador::SQL_Tipo_Processo_Dispensa(QStringLiteral("'0'"))
                + QStringLiteral(" AS TIPOPROCESSO "
                                 "FROM CADLIC CL "
                                 "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                                 "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC"),
            dm.CdsAux1);
        // emplace keeps the first row of a key: a second CADLIC row with the same entity and
        // process number is ignored.
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
            processos.emplace(CONSID_::chaveProcesso(campo(dm.CdsAux1, "EMPRESA"), campo(dm.CdsAux1, "PROCLIC")),
                              CONSID_::Processo{campo(dm.CdsAux1, "ORGAORESP"), campo(dm.CdsAux1, "UNIDRESP"),
                                       campo(dm.CdsAux1, "ANO"), campo(dm.CdsAux1, "NROPROCESSO"),
                                       campo(dm.CdsAux1, "TIPOPROCESSO")});
        dm.CdsAux1.Close();
        dm.Abrir_Bases_Anteriores();
    };

    // A code of the process, else the one of its year's base (up to five
    // years back), else the entity's own.
    const auto doAno = [&dm](const QString& proprio, const QString& ano, const QString& coluna,
                              const QString& daEntidade) {
        QString v = proprio;
        if (Texto_Em_Branco(v) && !Texto_Em_Branco(ano)) {
            // With AnoAtu 2025, a blank code of a 2023 process is read from the base 2 years back,
            // while one of 2025 takes the entity's code.
            if (ano < dm.AnoAtu)
                v = dm.Valor_Base_Anterior(coluna, dm.AnoAtu.toInt() - ano.trimmed().toInt());
            else
                v = daEntidade;
        }
        // Also catches a process without a year and an earlier base that gave no code.
        if (Texto_Em_Branco(v))
            v = daEntidade;
        return v;
    };

    dm.Gravar_Consideracoes([&dm](TClientDataSet& consid) {
            return campo(consid, "ANO_REMESSA") == dm.AnoAtu && campo(consid, "MODULO") == QLatin1String("EDITAL");
        },
        [&](TClientDataSet& consid) {
            // Only the considerations on a process of the suite go out.
            const auto p = processos.find(CONSID_::chaveProcesso(campo(consid, "ENTIDADE"), campo(consid, "PROCLIC")));
            if (p == processos.end())
                return QString();
            const CONSID_::Processo& processo = p->second;
            const QString arquivo = campo(consid, "ARQUIVO");
            // For any other file the year and number go out empty, while body, unit and type are
            // still filled.
            const bool doProcesso = !arquivo.isEmpty() && comProcesso.contains(arquivo);
            // The '0' handed to the type's SQL in the query goes out blank, in both type fields.
            const QString tipo = processo.tipo == QLatin1String("0") ? QString() : processo.tipo;
            return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                   + Formata_Campo(QStringLiteral("ST"), 20, arquivo)
                   + Formata_Campo(QStringLiteral("IN"), 4, campo(consid, "ANO_CONSID"))
                   + Formata_Campo(QStringLiteral("TF"), 3,
                                   doAno(processo.orgao, processo.ano, QStringLiteral("ORGAO_RESPLIC"),
                                         dm.CodOrgao_Resplic))
                   + Formata_Campo(QStringLiteral("ST"), 8,
                                   doAno(processo.unidade, processo.ano, QStringLiteral("UNID_RESPLIC"),
                                         dm.CodUnid_Resplic))
                   + Formata_Campo(QStringLiteral("ST"), 4, QString())
                   + Formata_Campo(QStringLiteral("ST"), 4, doProcesso ? processo.ano : QString())
                   + Formata_Campo(QStringLiteral("ST"), 16, doProcesso ? processo.numero : QString())
                   + Formata_Campo(QStringLiteral("TF"), 1, tipo) + Formata_Campo(QStringLiteral("ST"), 1, tipo)
                   + Formata_Campo(QStringLiteral("ST"), 3000, campo(consid, "CONSIDERACOES"));
        },
        carregarProcessos);
}
