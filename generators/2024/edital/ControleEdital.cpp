// The older submission control of the 2024 procurement notices: each
// publication of the month belongs to the one submission of the month that
// first carried it.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/CamposCds.h"
#include "generators/common/TLeituraConsistente.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/db/TFDConnection.h"

namespace ControleEdital2024_ {

// The control rows of the month's file; a new row gets its key from the
// table's generator.
const char* const kControle = "SELECT c.* FROM GAVRO_CONTROLE_EDITAL c "
                              "WHERE c.EMPRESA = :EMPRESA AND c.MES = :MES AND c.ARQUIVO = :ARQUIVO ";

// The statements of one bookkeeping: all or none.
class TTransacao {
public:
    // Joins a transaction already open on the connection, or starts one and remembers it as its
    // own. Only an owned transaction is committed or rolled back directly; one found open still
    // belongs to whoever started it.
    TTransacao(TFDConnection& c, TLeituraConsistente* leitura) : m_c(c), m_leitura(leitura)
    {
        if (!m_c.Connected())
            m_c.Open();
        // Inside the run's reading the run's view commits them.
        if (!m_c.InTransaction()) {
            m_c.StartTransaction();
            m_propria = true;
        }
    }
    ~TTransacao()
    {
        if (m_propria && !m_gravada) {
            // A destructor must not let an exception out, least of all while another error is
            // already unwinding the stack, because the program would end. The first error is the
            // one that reaches the caller.
            try {
                m_c.Rollback();
            } catch (...) {
            }
        }
    }
    void Gravar()
    {
        // Three cases: an owned transaction is committed, one opened by the run's reading is saved
        // through that reading, and one opened by anybody else is left for its owner to finish. If
        // the commit throws, m_gravada stays false and the destructor tries the rollback.
        if (m_propria)
            m_c.Commit();
        else if (m_leitura)
            m_leitura->Gravar();
        m_gravada = true;
    }

private:
    TFDConnection& m_c;
    TLeituraConsistente* m_leitura;
    bool m_propria = false;
    bool m_gravada = false;
};

// Gives a null Variant for text that is empty or not a whole number, so that " 12 " becomes 12 and
// "" becomes null instead of 0.
Variant Inteiro(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? Variant(n) : Variant();
}

} // namespace ControleEdital2024_

// Runs the caller's selection and makes sure each publication in it has a control row before any
// record is written. The selection must offer NUMLIC, CODPUBL, NROPUBL, DTPUB, NROPROCESSO_KWIM
// and EXERCICIOLICITACAO. On return QControleEdital is open on the month's rows, which
// GeraEDITAL_Na_Remessa needs.
void TdmGERA2024::GeraEDITAL_ControleEdital(const QString& arquivo, const QString& sql, const TValores& valores)
{
    using namespace ControleEdital2024_;
    using CamposCds::campo;
    const TValores doMes{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                         {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                         {QStringLiteral("ARQUIVO"), Variant(arquivo)}};
    const QString controle = QLatin1String(kControle) + SQL_Da_Base(QStringLiteral("c"))
                             + QStringLiteral(" ORDER BY c.CODIGO");
    Abrir_Consulta(sql, cdsAux7, valores);
    Abrir_Consulta(controle, QControleEdital, doMes);
    const Variant remessa{qint64(Numero_Remessa())};
    // Without a client database number the parameter is null and the INSERT stores -1 in its
    // place.
    const Variant base = DM && DM->CadCli && DM->CadCli->DB() >= 0 ? Variant(qint64(DM->CadCli->DB())) : Variant();
    TTransacao t(DM->Conexao, m_leitura);
    QList<qint64> semRemessa;
    // The processes a log-only run put into the submission.
    QStringList incluidos;
    for (cdsAux7.First(); !cdsAux7.Eof(); cdsAux7.Next()) {
        const QString numlic = campo(cdsAux7, "NUMLIC").trimmed();
        if (numlic.isEmpty())
            continue;
        const Variant publicacao = Inteiro(campo(cdsAux7, "CODPUBL"));
        // A publication already listed is never inserted again. If its row names submission 1 and
        // the run is for submission 2, the row stays as it is and the process is left out of
        // submission 2. Only a row without a submission is collected, to be given the current one
        // after the loop.
        if (QControleEdital.Locate(QStringLiteral("NUMLIC;CODPUBL"), {Inteiro(numlic), publicacao})) {
            if (QControleEdital.FieldByName(QStringLiteral("NROSEQ_REMESSA")).IsNull()) {
                semRemessa << QControleEdital.FieldByName(QStringLiteral("CODIGO")).AsLargeInt();
                incluidos << QControleEdital.FieldByName(QStringLiteral("PROCLIC")).AsString();
            }
            continue;
        }
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (EMPRESA, DB, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, "
                                "PROCLIC, ANO_PROCESSO, CODPUBL, NROPUBL, DTPUB) VALUES (:EMPRESA, "
                                "COALESCE(:DB, -1), :MES, :REMESSA, :ARQUIVO, :NUMLIC, :PROCLIC, :ANO, :CODPUBL, "
                                ":NROPUBL, :DTPUB)"));
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(CodEntidade)));
        q.ParamByName(QStringLiteral("DB")).setValue(base);
        q.ParamByName(QStringLiteral("MES")).setValue(Variant(qint64(mesAtu.toInt())));
        q.ParamByName(QStringLiteral("REMESSA")).setValue(remessa);
        q.ParamByName(QStringLiteral("ARQUIVO")).setValue(Variant(arquivo));
        q.ParamByName(QStringLiteral("NUMLIC")).setValue(Inteiro(numlic));
        q.ParamByName(QStringLiteral("PROCLIC")).setValue(Variant(campo(cdsAux7, "NROPROCESSO_KWIM")));
        q.ParamByName(QStringLiteral("ANO")).setValue(Variant(campo(cdsAux7, "EXERCICIOLICITACAO")));
        q.ParamByName(QStringLiteral("CODPUBL")).setValue(publicacao);
        q.ParamByName(QStringLiteral("NROPUBL")).setValue(Variant(campo(cdsAux7, "NROPUBL")));
        const TField& dtpub = cdsAux7.FieldByName(QStringLiteral("DTPUB"));
        q.ParamByName(QStringLiteral("DTPUB")).setValue(dtpub.IsNull() ? Variant() : Variant(dtpub.AsDate()));
        q.ExecSQL();
        incluidos << campo(cdsAux7, "NROPROCESSO_KWIM");
    }
    for (const qint64 codigo : semRemessa) {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        // The IS NULL condition keeps the first assignment: a row that received a submission in
        // the meantime is not moved to this one.
        q.setSQL(QStringLiteral("UPDATE GAVRO_CONTROLE_EDITAL SET NROSEQ_REMESSA = :REMESSA WHERE CODIGO = :CODIGO "
                                "AND EMPRESA = :EMPRESA AND ARQUIVO = :ARQUIVO AND NROSEQ_REMESSA IS NULL"));
        q.ParamByName(QStringLiteral("REMESSA")).setValue(remessa);
        q.ParamByName(QStringLiteral("CODIGO")).setValue(Variant(codigo));
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(CodEntidade)));
        q.ParamByName(QStringLiteral("ARQUIVO")).setValue(Variant(arquivo));
        q.ExecSQL();
    }
    t.Gravar();
    cdsAux7.Close();
    // The user who only checks the log must know the submission changed.
    if (Apenas_Log)
        for (const QString& processo : incluidos)
            Gravar_Log({QStringLiteral("CONTROLE DE REMESSA DO EDITAL"),
                        QStringLiteral("PROCESSO: ") + processo + QStringLiteral(" INCLUÍDO NA REMESSA ")
                            + nroSeqRemessaMes.trimmed() + QStringLiteral(" DO MÊS, AINDA QUE SÓ O LOG TENHA SIDO GERADO"),
                        QStringLiteral("O PROCESSO SEGUE NESTA REMESSA NAS PRÓXIMAS GERAÇÕES DO MÊS"), true});
    // The new and updated rows went in through separate queries, so the control is opened again to
    // see them.
    Abrir_Consulta(controle, QControleEdital, doMes);
}

// Tests the row CdsAux stands on, so it must be called before that dataset moves. The publication
// has to match too: a process listed under an earlier notice does not count for a later one. A
// control that is not open answers false.
bool TdmGERA2024::GeraEDITAL_Na_Remessa()
{
    using ControleEdital2024_::Inteiro;
    return QControleEdital.Active()
           && QControleEdital.Locate(QStringLiteral("NUMLIC;CODPUBL;NROSEQ_REMESSA"),
                                     {Inteiro(CamposCds::campo(CdsAux, "NUMLIC")),
                                      Inteiro(CamposCds::campo(CdsAux, "CODPUBL")), Variant(qint64(Numero_Remessa()))});
}
