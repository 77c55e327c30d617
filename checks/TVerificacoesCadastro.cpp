/*
 * Sets up the class's connections, reads the client row whose keys the rules take, and closes
 * everything again through scope objects. The constructor wires queries, providers and client
 * datasets before the main connection opens, and each later connect runs afterconection again. A
 * FechaAoFim closes the connections at its end unless a TConexoesMantidas is alive; the last of
 * those then does it.
 */
#include "checks/TVerificacoesCadastro.h"

#include "core/Configuracao.h"
#include "core/FuncoesBD.h"
#include "log/TLogDB.h"
#include "platform/base/Exception.h"

namespace TVerificacoesCadastro_ {

void ligaCadeia(TFDQuery& q, TDataSetProvider& dsp, TClientDataSet& cds, TFDConnection& c)
{
    q.setConnection(&c);
    dsp.setDataSet(&q);
    // Lets the client dataset send its own SQL text through the provider to the query behind it.
    dsp.AllowCommandText = true;
    cds.setProvider(&dsp);
}

} // namespace TVerificacoesCadastro_

TVerificacoesCadastro::TVerificacoesCadastro(const QString& CodEmpresa, const QString& StrConn,
                                             const QString& StrConnPCASP, bool UtilizaPlanoPadrao, int _DB,
                                             const QString& Usuario)
    : Empresa(CodEmpresa), FDB(_DB), VUtilizaPlanoPadrao(UtilizaPlanoPadrao), m_usuario(Usuario)
{
    Configura_Conexao_Suite(Conexao, StrConn);
    // Must be set before Open below, so that the first connect already gets its context and audit
    // session. It reads FDB and m_usuario, which the initializer list has filled by then.
    Conexao.SetAfterConnect([this](TFDConnection&) { afterconection(); });
    Configura_Conexao_Suite(ConexaoPCASP, StrConnPCASP);
    // The Parts that use it name its database first.
    Configura_Conexao_Suite(ConexaoAnt, QString());
    ConexaoAnt.Params().Remove(u"Database");
    Qra.setConnection(&ConexaoAnt);
    Qrx.setConnection(&Conexao);
    QrxGrava.setConnection(&Conexao);
    QrxGrava.setCachedUpdates(true);
    TVerificacoesCadastro_::ligaCadeia(QAUX, DSPAUX, CDSAUX, Conexao);
    TVerificacoesCadastro_::ligaCadeia(QVERIFICA, DSPVERIFICA, CDSVERIFICA, Conexao);
    TVerificacoesCadastro_::ligaCadeia(QANT, DSPANT, CDSANT, ConexaoAnt);

    Conexao.Open();
    // Without a number no filter can pick a row, so a count of 1 passes and 2 raises.
    if (FDB < 0) {
        const Variant n = Conexao.ExecSQLScalar(QStringLiteral("select count(CGC) from cadcli "));
        if (!n.isNull() && n.toInt64() > 1)
            throw Exception(QStringLiteral(
                "Necessário informar o DB no construtor da classe “TVerificacoesCadastro” do Projeto!"));
    }
    Qrx.Close();
    Qrx.setSQL(QStringLiteral("select mexer, est, CGC, PCASP, CORR_EXTRA from cadcli ")
               + FiltroDB(QString(), QStringLiteral("WHERE")));
    Qrx.Open();
    // Without a row the keys stay empty. EST is put in upper case because the rules compare UF
    // with texts such as "MG".
    if (!Qrx.IsEmpty()) {
        Mexer = Qrx.FieldByName(QStringLiteral("MEXER")).AsString();
        UF = Qrx.FieldByName(QStringLiteral("EST")).AsString().toUpper();
        CGC = Qrx.FieldByName(QStringLiteral("CGC")).AsString();
        CORR_EXTRA = Qrx.FieldByName(QStringLiteral("CORR_EXTRA")).AsString();
        PCASP = Qrx.FieldByName(QStringLiteral("PCASP")).AsString();
    }
    Qrx.Close();
}

TVerificacoesCadastro::~TVerificacoesCadastro()
{
    // An exception leaving a destructor would end the program, so errors in closing stop here.
    try {
        FechaConexoes();
    } catch (...) {
        // Closing at the end of the run: nothing left to tell.
    }
}

TVerificacoesCadastro::FechaAoFim::~FechaAoFim()
{
    try {
        // Done even while connections are kept, so the next check finds Qrx on the main connection
        // wherever this one left it.
        m_v.Qrx.setConnection(&m_v.Conexao);
        if (m_v.m_mantidas == 0)
            m_v.FechaConexoes();
    } catch (...) {
        // Closing only: an error of the check itself is already on its way.
    }
}

TVerificacoesCadastro::TConexoesMantidas::TConexoesMantidas(TVerificacoesCadastro& v) : m_v(v) { ++m_v.m_mantidas; }

TVerificacoesCadastro::TConexoesMantidas::~TConexoesMantidas()
{
    // With two scopes alive, the first to end takes the counter from 2 to 1 and leaves here. The
    // remembered bounds and answers are cleared before closing, so an error in closing cannot
    // leave them behind.
    if (--m_v.m_mantidas > 0)
        return;
    m_v.m_limitesMantidos.clear();
    m_v.m_coordenadasMantidas.clear();
    try {
        m_v.Qrx.setConnection(&m_v.Conexao);
        m_v.FechaConexoes();
    } catch (...) {
        // Closing only.
    }
}

void TVerificacoesCadastro::afterconection()
{
    Conexao.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', :DB)"), {Variant(QString::number(FDB))});
    // The session is audited: the repairs of the consistency reports must
    // reach the audit log like any other change.
    NewLogDB(&Conexao)->iniciaLog().logNomeUsuarioKWIM(m_usuario).logLigado();
}

void TVerificacoesCadastro::FechaConexoes()
{
    // The datasets go first, as they work over the connections closed below.
    for (TFDQuery* q : {&Qrx, &Qra, &QrxGrava, &QAUX, &QVERIFICA, &QANT})
        q->Close();
    for (TClientDataSet* c : {&CDSAUX, &CDSVERIFICA, &CDSANT})
        c->Close();
    Conexao.Close();
    ConexaoPCASP.Close();
    ConexaoAnt.Close();
}

bool TVerificacoesCadastro::VALIDA_FUNCAOSUBFUNCAO(const QString&, const QString&) const { return true; }

QString TVerificacoesCadastro::FiltroDB(const QString& alias, const QString& connector) const
{
    return Filtro_DB(FDB, alias, connector);
}

QString TVerificacoesCadastro::ParametroConfig(const QString& modulo, const QString& parametro)
{
    if (!_PARAMETRO_CONTROLE_EXTRA.isEmpty())
        return _PARAMETRO_CONTROLE_EXTRA;
    // A local query leaves the shared Qrx, and rows a caller may be reading from it, untouched.
    TFDQuery q(&Conexao);
    q.setSQL(QStringLiteral("SELECT VALOR FROM CONFIG_KWIM WHERE modulo = :MODULO AND parametro = :PARAMETRO ")
             + FiltroDB(QString(), QStringLiteral("AND")));
    q.ParamByName(QStringLiteral("MODULO")).setValue(Variant(modulo));
    q.ParamByName(QStringLiteral("PARAMETRO")).setValue(Variant(parametro));
    q.Open();
    // A missing row and a blank VALOR both give empty, which does not count as a kept answer, so
    // the next call queries again.
    const QString valor = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("VALOR")).AsString().trimmed();
    q.Close();
    _PARAMETRO_CONTROLE_EXTRA = valor;
    return valor;
}
