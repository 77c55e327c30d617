#include "generators/common/modulo/TModuloBasesAnteriores.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "generators/common/motor/TLeituraConsistente.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

namespace BasesAnteriores_ {

// The previous-year connection as the run found it: pointed at the previous
// exercise's database for a reading and put back, also when it raises.
class ConexaoAnteriorGuardada {
public:
    explicit ConexaoAnteriorGuardada(TDM& dm)
        : m_dm(dm), m_params(dm.ConexaoAnt.Params()), m_conectada(dm.ConexaoAnt.Connected())
    {
    }
    ~ConexaoAnteriorGuardada()
    {
        try {
            m_dm.cdsXML_DB_ANT.Close();
            m_dm.ConexaoAnt.Close();
            m_dm.ConexaoAnt.Params() = m_params;
            if (m_conectada)
                m_dm.ConexaoAnt.Open();
        } catch (const std::exception&) {
            // Left closed: its next user connects it again on the same
            // definition (the connection connects on demand).
        }
    }
    ConexaoAnteriorGuardada(const ConexaoAnteriorGuardada&) = delete;
    ConexaoAnteriorGuardada& operator=(const ConexaoAnteriorGuardada&) = delete;

private:
    TDM& m_dm;
    TFDConnectionParams m_params;
    bool m_conectada;
};

// Both values from the one row of the entity, found by its tax number.
TModuloBasesAnteriores::TResplicExercicio Resplic(TFDConnection& conexao, const QString& cgc)
{
    TFDQuery q(&conexao);
    q.setSQL(QStringLiteral("SELECT FIRST 1 A.ORGAO_RESPLIC, "
                            // An empty unit court code is no code: the units' file registers that
                            // unit under its body, "0" and unit, and so every file names it.
                            "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), TU.ORGAO||'0'||TU.UNIDADE, A.UNID_RESPLIC) AS "
                            "UNID_RESPLIC "
                            "FROM TABEMPRESA A LEFT JOIN TABUNIDADE TU ON TU.CODLO = A.UNID_RESPLIC "
                            "WHERE A.CGC = :CGC"));
    q.ParamByName(QStringLiteral("CGC")).setValue(Variant(cgc));
    q.Open();
    TModuloBasesAnteriores::TResplicExercicio r;
    if (!q.IsEmpty())
        r = {true, q.FieldByName(QStringLiteral("ORGAO_RESPLIC")).AsString(),
             q.FieldByName(QStringLiteral("UNID_RESPLIC")).AsString()};
    q.Close();
    return r;
}

} // namespace BasesAnteriores_

bool TModuloBasesAnteriores::Carregar_Documento_Anterior(const QString& nome, TClientDataSet& destino,
                                                         const QString& semDocumento)
{
    if (!DM)
        return false;
    const BasesAnteriores_::ConexaoAnteriorGuardada guarda(*DM);
    if (!DM->AbreConexaoAnoAnterior(QString::number(AnoAtu.toInt() - 1), QStringLiteral("1"), false)) {
        Gravar_Log({QStringLiteral("BASE ANTERIOR NÃO ENCONTRADA!"), QString(), QString(), true});
        return false;
    }
    TClientDataSet& documento = DM->cdsXML_DB_ANT;
    documento.Close();
    documento.Params().ParamByName(QStringLiteral("NOME")).setValue(nome);
    documento.Open();
    if (documento.IsEmpty()) {
        documento.Close();
        Gravar_Log({semDocumento, QString(), QString(), true});
        return false;
    }
    destino.setXMLData(documento.FieldByName(QStringLiteral("ARQUIVO")).AsBytes(),
                       nome + QStringLiteral(" do exercício anterior"));
    documento.Close();
    return true;
}

void TModuloBasesAnteriores::Abrir_Bases_Anteriores()
{
    Fechar_Bases_Anteriores();
    if (m_leitura && m_basesLidas && m_basesLidas->ano == AnoAtu && m_basesLidas->cgc == cgcEntidade) {
        m_basesAnteriores = m_basesLidas->valores;
        return;
    }
    m_basesAnteriores.resize(5);
    const int ano = AnoAtu.toInt();
    for (int n = 1; n <= 5; ++n) {
        // Each database is read at once and its connection closed by the
        // time this loop turns, also when the query raises.
        TFDConnection conexao;
        // A missing database leaves its year without values.
        if (!DM || !DM->AbreConexaoAnoAnterior(QString::number(ano - n), QString::number(n), false, &conexao))
            continue;
        const TResplicExercicio r = BasesAnteriores_::Resplic(conexao, cgcEntidade);
        std::map<QString, QString>& valores = m_basesAnteriores[size_t(n - 1)];
        valores[QStringLiteral("ORGAO_RESPLIC")] = r.orgao;
        valores[QStringLiteral("UNID_RESPLIC")] = r.unidade;
    }
    if (m_leitura)
        m_basesLidas = TBasesLidas{AnoAtu, cgcEntidade, m_basesAnteriores};
}

void TModuloBasesAnteriores::Fechar_Bases_Anteriores()
{
    m_basesAnteriores.clear();
}

QString TModuloBasesAnteriores::Valor_Base_Anterior(const QString& coluna, int n) const
{
    if (n < 1 || m_basesAnteriores.empty())
        return QString();
    // An exercise further back than those read gives no value either.
    if (size_t(n) > m_basesAnteriores.size()) {
        Avisar_Base_Anterior(AnoAtu.toInt() - n);
        return QString();
    }
    const auto& valores = m_basesAnteriores[size_t(n - 1)];
    // A year whose database was not found has no values at all.
    if (valores.empty()) {
        Avisar_Base_Anterior(AnoAtu.toInt() - n);
        return QString();
    }
    const auto v = valores.find(coluna.toUpper());
    if (v == valores.end())
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(coluna));
    return v->second;
}

QString TModuloBasesAnteriores::Unidade_Resplic_Homologacao(const QString& unidade, const QString& homologacao) const
{
    const QString ano = homologacao.trimmed();
    if (!Texto_Em_Branco(unidade) || ano.isEmpty())
        return unidade;
    if (ano < AnoAtu)
        return Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), AnoAtu.toInt() - ano.toInt());
    return CodUnid_Resplic;
}

std::optional<TModuloBasesAnteriores::TResplicExercicio>
TModuloBasesAnteriores::Resplic_Do_Exercicio(const QString& ano) const
{
    // A connection of its own: the previous-year one stays as the run has it.
    TFDConnection conexao;
    const int distancia = AnoAtu.toInt() - ano.toInt();
    if (!DM || distancia < 1)
        return std::nullopt;
    if (!DM->AbreConexaoAnoAnterior(ano, QString::number(distancia), false, &conexao)) {
        Avisar_Base_Anterior(ano.toInt());
        return std::nullopt;
    }
    return BasesAnteriores_::Resplic(conexao, cgcEntidade);
}

void TModuloBasesAnteriores::Avisar_Base_Anterior(int ano) const
{
    if (!m_anosSemBase.insert(ano).second)
        return;
    // What the files take in its place (a blank, or the entity's values of
    // this exercise where the year says so) is no value of that exercise:
    // the user is told, once.
    const_cast<TModuloBasesAnteriores*>(this)->Gravar_Log(
        {QStringLiteral("BASE ANTERIOR NÃO ENCONTRADA!"),
         QStringLiteral("Os dados do exercício %1 não foram encontrados.").arg(ano), QString(), true});
}

QString TModuloBasesAnteriores::Unidade_Resplic_Qualquer_Ano(const QString& unidade, const QString& homologacao,
                                                             TUnidadesExercicios* lidas) const
{
    const QString ano = homologacao.trimmed();
    if (!unidade.isEmpty() || ano.isEmpty())
        return unidade;
    if (!(ano < AnoAtu))
        return CodUnid_Resplic;
    const auto ler = [this, &ano]() -> std::optional<QString> {
        if (const auto r = Resplic_Do_Exercicio(ano))
            return r->unidade;
        return std::nullopt;
    };
    if (!lidas)
        return ler().value_or(CodUnid_Resplic);
    auto lida = lidas->find(ano);
    if (lida == lidas->end())
        lida = lidas->emplace(ano, ler()).first;
    return lida->second.value_or(CodUnid_Resplic);
}

TModuloBasesAnteriores::TBasesAnteriores::TBasesAnteriores(TModuloBasesAnteriores& dm) : m_dm(dm)
{
    m_dm.Abrir_Bases_Anteriores();
}

TModuloBasesAnteriores::TBasesAnteriores::~TBasesAnteriores()
{
    m_dm.Fechar_Bases_Anteriores();
}
