// The older submission control of the procurement notices: each
// publication of the month belongs to the one submission of the month that
// first carried it; and the checks of a notice's works and their addresses.
#include "generators/common/modulo/TModuloEdital.h"
#include "generators/common/modulo/CamposCds.h"

#include "checks/IntervaloCoordenada.h"
#include "core/TCadCli.h"
#include "core/TDM.h"

#include <QDate>

namespace ControleEdital_ {

// The control rows of the month's file; a new row gets its key from the
// table's generator.
const char* const kControle = "SELECT c.* FROM GAVRO_CONTROLE_EDITAL c "
                              "WHERE c.EMPRESA = :EMPRESA AND c.MES = :MES AND c.ARQUIVO = :ARQUIVO ";

// Blank or non-numeric text becomes a null Variant instead of 0: " 120 " gives 120, "" gives null.
// The lookups below compare with that null, so a notice without a publication is matched by its
// empty CODPUBL.
Variant Inteiro(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? Variant(n) : Variant();
}

} // namespace ControleEdital_

// The flag only matters when Apenas_Log is on: here such a run still writes the control rows, in
// the sibling below it writes none. A run that is not log-only writes them through either method.
void TModuloEdital::GeraEDITAL_ControleEdital(const QString& arquivo, const QString& sql, const TValores& valores)
{
    Controlar_Edital(arquivo, sql, valores, true);
}

void TModuloEdital::GeraEDITAL_ControleEdital_Sem_Gravar_No_Log(const QString& arquivo, const QString& sql,
                                                               const TValores& valores)
{
    Controlar_Edital(arquivo, sql, valores, false);
}

// Compares the publications `sql` returns with the month's control rows and queues one change at
// most for each. With submission 3 running, a publication without a row is inserted under 3, one
// whose row has no submission is updated to 3, and one already under 2 stays there, so
// GeraEDITAL_Na_Remessa later answers false for it.
void TModuloEdital::Controlar_Edital(const QString& arquivo, const QString& sql, const TValores& valores,
                                     bool gravarSoLog)
{
    using namespace ControleEdital_;
    using CamposCds::campo;
    // Both this first reading and the reopening at the end use these values, so the two see the
    // same month and file.
    const TValores doMes{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                         {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                         {QStringLiteral("ARQUIVO"), Variant(arquivo)}};
    const QString controle = QLatin1String(kControle) + SQL_Da_Base(QStringLiteral("c"))
                             + QStringLiteral(" ORDER BY c.CODIGO");
    Abrir_Consulta(sql, cdsAux7, valores);
    Abrir_Consulta(controle, QControleEdital, doMes);
    const Variant remessa{qint64(Numero_Remessa())};
    // A missing or negative base number is passed as null, which the INSERT's COALESCE stores as
    // -1.
    const Variant base = DM && DM->CadCli && DM->CadCli->DB() >= 0 ? Variant(qint64(DM->CadCli->DB())) : Variant();
    // The month's control changes go together (inside the run's view, under a
    // savepoint of their own): one refused row leaves none of them.
    std::vector<std::pair<QString, TValores>> comandos;
    // Keys of rows found without a submission. Their updates are queued after the loop, behind the
    // inserts.
    QList<qint64> semRemessa;
    // The processes a log-only run put into the submission.
    QStringList incluidos;
    // Must be emptied on every call, even one that will write: GeraEDITAL_Na_Remessa looks here
    // first and would otherwise accept publications foreseen by an earlier run.
    m_previstosNaRemessa.clear();
    // A run of the log alone that may not write keeps what it would have
    // filed in memory: the same publications go out in its log.
    const bool soPrever = Apenas_Log && !gravarSoLog;
    // A null publication is kept as -1 because the set holds plain integers. GeraEDITAL_Na_Remessa
    // builds its key the same way, so the two must change together.
    const auto prever = [&](const QString& numlic, const Variant& publicacao) {
        if (soPrever)
            m_previstosNaRemessa.insert({numlic.toLongLong(), publicacao.isNull() ? -1 : publicacao.toInt64()});
    };
    for (cdsAux7.First(); !cdsAux7.Eof(); cdsAux7.Next()) {
        const QString numlic = campo(cdsAux7, "NUMLIC").trimmed();
        if (numlic.isEmpty())
            continue;
        // Stays null when the notice has no publication; the same value goes into the lookup, the
        // foreseen set and the INSERT.
        const Variant publicacao = Inteiro(campo(cdsAux7, "CODPUBL"));
        if (QControleEdital.Locate(QStringLiteral("NUMLIC;CODPUBL"), {Inteiro(numlic), publicacao})) {
            // A row that already has a submission, this one or another, is left untouched: a
            // publication never moves from the submission that first took it.
            if (QControleEdital.FieldByName(QStringLiteral("NROSEQ_REMESSA")).IsNull()) {
                semRemessa << QControleEdital.FieldByName(QStringLiteral("CODIGO")).AsLargeInt();
                incluidos << QControleEdital.FieldByName(QStringLiteral("PROCLIC")).AsString();
                prever(numlic, publicacao);
            }
            continue;
        }
        prever(numlic, publicacao);
        // Read as a field and not as text so that an empty date reaches the table as null and a
        // filled one as a date.
        const TField& dtpub = cdsAux7.FieldByName(QStringLiteral("DTPUB"));
        comandos.push_back(
            {QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (EMPRESA, DB, MES, NROSEQ_REMESSA, ARQUIVO, NUMLIC, "
                            "PROCLIC, ANO_PROCESSO, CODPUBL, NROPUBL, DTPUB) VALUES (:EMPRESA, COALESCE(:DB, -1), "
                            ":MES, :REMESSA, :ARQUIVO, :NUMLIC, :PROCLIC, :ANO, :CODPUBL, :NROPUBL, :DTPUB)"),
             {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
              {QStringLiteral("DB"), base},
              {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
              {QStringLiteral("REMESSA"), remessa},
              {QStringLiteral("ARQUIVO"), Variant(arquivo)},
              {QStringLiteral("NUMLIC"), Inteiro(numlic)},
              {QStringLiteral("PROCLIC"), Variant(campo(cdsAux7, "NROPROCESSO_KWIM"))},
              {QStringLiteral("ANO"), Variant(campo(cdsAux7, "EXERCICIOLICITACAO"))},
              {QStringLiteral("CODPUBL"), publicacao},
              {QStringLiteral("NROPUBL"), Variant(campo(cdsAux7, "NROPUBL"))},
              {QStringLiteral("DTPUB"), dtpub.IsNull() ? Variant() : Variant(dtpub.AsDate())}}});
        incluidos << campo(cdsAux7, "NROPROCESSO_KWIM");
    }
    // NROSEQ_REMESSA IS NULL is repeated in the UPDATE because the row was read earlier: if it has
    // been given a submission since, that number is not overwritten.
    for (const qint64 codigo : semRemessa)
        comandos.push_back(
            {QStringLiteral("UPDATE GAVRO_CONTROLE_EDITAL SET NROSEQ_REMESSA = :REMESSA WHERE CODIGO = :CODIGO "
                            "AND EMPRESA = :EMPRESA AND ARQUIVO = :ARQUIVO AND NROSEQ_REMESSA IS NULL"),
             {{QStringLiteral("REMESSA"), remessa},
              {QStringLiteral("CODIGO"), Variant(codigo)},
              {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
              {QStringLiteral("ARQUIVO"), Variant(arquivo)}}});
    // A run that only foresees drops the queued commands here; its result lives in
    // m_previstosNaRemessa alone.
    if (!soPrever)
        Executar_Reparo(comandos);
    cdsAux7.Close();
    // The user who only checks the log must know the submission changed.
    if (Apenas_Log && !soPrever)
        for (const QString& processo : incluidos)
            Gravar_Log({QStringLiteral("CONTROLE DE REMESSA DO EDITAL"),
                        QStringLiteral("PROCESSO: ") + processo + QStringLiteral(" INCLUÍDO NA REMESSA ")
                            + nroSeqRemessaMes.trimmed() + QStringLiteral(" DO MÊS, AINDA QUE SÓ O LOG TENHA SIDO GERADO"),
                        QStringLiteral("O PROCESSO SEGUE NESTA REMESSA NAS PRÓXIMAS GERAÇÕES DO MÊS"), true});
    // Read again so that the rows just inserted or updated are in QControleEdital, where
    // GeraEDITAL_Na_Remessa looks them up.
    Abrir_Consulta(controle, QControleEdital, doMes);
}

// Named parameters for the notice queries. The period's limits are held as text, so "01.03.2024"
// is turned into a real date; text in another layout gives an invalid date.
TModuloEdital::TValores TModuloEdital::Valores_Edital() const
{
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
            {QStringLiteral("INICIO"), data(DataINI)},
            {QStringLiteral("FIM"), data(DataFIM)}};
}

// Tells whether the current row of CdsAux belongs to the running submission. It relies on
// Controlar_Edital having run before, which fills both places consulted here.
bool TModuloEdital::GeraEDITAL_Na_Remessa()
{
    using ControleEdital_::Inteiro;
    const Variant numlic = Inteiro(CamposCds::campo(CdsAux, "NUMLIC"));
    const Variant publicacao = Inteiro(CamposCds::campo(CdsAux, "CODPUBL"));
    // Foreseen publications exist only in memory, so they must be accepted before the table is
    // asked. A null NUMLIC is excluded since it has no integer key.
    if (!m_previstosNaRemessa.empty() && !numlic.isNull()
        && m_previstosNaRemessa.count({numlic.toInt64(), publicacao.isNull() ? -1 : publicacao.toInt64()}))
        return true;
    // The submission number is part of the lookup: a publication controlled under another
    // submission is not found. With the control closed the answer is false.
    return QControleEdital.Active()
           && QControleEdital.Locate(QStringLiteral("NUMLIC;CODPUBL;NROSEQ_REMESSA"),
                                     {numlic, publicacao, Variant(qint64(Numero_Remessa()))});
}

// Takes body and unit as a pair from a single source. If the row has body 02 but no unit, 02 is
// dropped too and both come from the next source; GeraEDITAL_Responsavel would keep 02 and fill in
// only the unit.
TModuloEdital::TResponsavelEdital TModuloEdital::GeraEDITAL_Responsavel_Junto(TClientDataSet& cds) const
{
    using CamposCds::campo;
    TResponsavelEdital r{campo(cds, "ORGAORESP").trimmed(), campo(cds, "UNIDRESP").trimmed(), {}};
    if (!r.orgao.isEmpty() && !r.unidade.isEmpty())
        return r;
    const QString homologacao = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    // The years are compared as text, which orders them correctly while both have four digits.
    // Homologated in 2022 with AnoAtu 2024, k is 2, the number of exercises to go back.
    if (!homologacao.isEmpty() && homologacao < AnoAtu) {
        const int k = AnoAtu.toInt() - homologacao.toInt();
        return {Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), k),
                Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), k), {}};
    }
    return {CodOrgao_Resplic, CodUnid_Resplic, {}};
}

// The checks run only once the file is open; when opening fails, none of them is made and the
// caller gets false.
bool TModuloEdital::Abrir_Arquivo_Edital()
{
    if (!Abrir_Arquivo())
        return false;
    Verificar_Ano_Modalidade();
    Verificar_Processo_Licitatorio();
    Verificar_Codigo_Contrato();
    return true;
}

void TModuloEdital::Verificar_Obra_Edital(TClientDataSet& cds)
{
    const QString obra = CamposCds::campo(cds, "NUMOBRA").trimmed();
    const QString processo = QStringLiteral("PROCESSO NÚMERO: ") + CamposCds::campo(cds, "NROPROCESSO_KWIM");
    const QString cadastro =
        QStringLiteral("INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS "
                       ">> ABA TCE >> CAMPO ");
    const auto campoObra = [&](const char* nome) {
        return cadastro + QLatin1Char('"') + QString::fromUtf8(nome) + QLatin1Char('"');
    };
    const auto erro = [this](const QString& legenda, const QString& descricao, const QString& resolver) {
        Gravar_Log({legenda, descricao, resolver, false});
    };
    const auto branco = [&](const char* coluna) { return CamposCds::campo(cds, coluna).trimmed().isEmpty(); };
    // Without a work number the remaining checks are skipped, since their messages name the work.
    if (obra.isEmpty()) {
        erro(QStringLiteral("PROCESSO NÃO VINCULADO À OBRA"), processo,
             QStringLiteral("VERIFICAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                            "CADASTRO DE OBRAS"));
    } else {
        const QString naoInformado = QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra;
        const QString classe = CamposCds::campo(cds, "CLASSEOBJETO").trimmed();
        if (classe.isEmpty())
            erro(QStringLiteral("(11) CLASSE DO OBJETO"), naoInformado, campoObra("CLASSE DO OBJETO"));
        // Type and description are never both reported: the description is required only when the
        // type is 99, which a blank type is not. A null legendaDesc turns the description check
        // off, as for class 1.
        const auto atividade = [&](const char* tipo, const char* desc, const char* legendaTipo,
                                   const char* legendaDesc) {
            if (branco(tipo))
                erro(QString::fromUtf8(legendaTipo), naoInformado, campoObra("TIPO DE ATIVIDADE"));
            if (legendaDesc && CamposCds::campo(cds, tipo).trimmed() == QLatin1String("99") && branco(desc))
                erro(QString::fromUtf8(legendaDesc), naoInformado, campoObra("DESCRIÇÃO DA ATIVIDADE"));
        };
        if (classe == QLatin1String("1"))
            atividade("TIPOATIVOBRA", "DESCRATIVOBRA", "(11) ATIVIDADE DA OBRA", nullptr);
        else if (classe == QLatin1String("2"))
            atividade("TIPOATIVSERVICOS", "DESCRATIVSERVICOS", "(11) ATIVIDADE DO SERVIÇO",
                      "(11) DESCRIÇÃO DA ATIVIDADE DO SERVIÇO");
        else if (classe == QLatin1String("3"))
            atividade("TIPOATIVSERVICOSESP", "DESCRATIVSERVICOSESP", "(11) ATIVIDADE DO SERVIÇO TÉCNICO ESPECIALIZADO",
                      "(11) DESCRIÇÃO DA ATIVIDADE DO SERVIÇO TÉCNICO ESPECIALIZADO");
        // Function and subfunction get this hint instead of a field of the works register, because
        // they come from the budget sheets of the procurement's items.
        const QString fichas =
            QStringLiteral("PROVÁVEL MOTIVO: NÃO FORAM INFORMADAS AS FICHAS DE DOTAÇÃO PARA O PROCESSO LICITATÓRIO QUE "
                           "ESTÁ VINCULADO À OBRA. VERIFICAR EM: MÓDULO COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> "
                           "ITENS >> CLASSIF. FICHAS");
        if (branco("CODFUNCAO"))
            erro(QStringLiteral("(11) CÓDIGO DA FUNÇÃO"), naoInformado, fichas);
        if (branco("CODSUBFUNCAO"))
            erro(QStringLiteral("(11) CÓDIGO DA SUBFUNÇÃO"), naoInformado, fichas);
        if (branco("CODBEMPUBLICO"))
            erro(QStringLiteral("(11) CÓDIGO DO BEM PÚBLICO"), naoInformado, campoObra("BEM PÚBLICO"));
    }
}

// Logs at most one problem per coordinate: its length first, then its range.
void TModuloEdital::Verificar_Coordenada_Obra(const QString& valor, bool ehLatitude, bool semSinal,
                                              const QString& ibge, const QString& cidade, const QString& obra,
                                              const QString& onde, std::shared_ptr<void>& verificacoes)
{
    const QString rotulo = ehLatitude ? QStringLiteral("(12) LATITUDE") : QStringLiteral("(12) LONGITUDE");
    const QString daObra = QStringLiteral("OBRA NÚMERO: ") + obra;
    const QString v = valor.trimmed();
    // With its sign the value must have exactly 9 characters, as in "-19.12345"; without it, 9 or
    // more. The minus is then added before the range check.
    if (semSinal ? v.size() < 9 : v.size() != 9) {
        Gravar_Log({rotulo, QStringLiteral("Não informado, ou formato inválido. ") + daObra, onde, false});
        return;
    }
    // Without the municipality's code there is no range to compare with, so only the length has
    // been checked.
    if (ibge.trimmed().isEmpty())
        return;
    // The range is the municipality's, south and west of the line.
    if (const auto intervalo =
            IntervaloCoordenada::Fora(ibge, semSinal ? QLatin1Char('-') + v : v, ehLatitude, verificacoes))
        Gravar_Log({rotulo,
                    QStringLiteral("Fora do intervalo permitido para ") + cidade + QStringLiteral(". ") + *intervalo
                        + QStringLiteral(". ") + daObra,
                    onde, false});
}

// Settles body and unit separately, each from the row, then the earlier exercise's base, then the
// entity. The two may therefore come from different sources, unlike in
// GeraEDITAL_Responsavel_Junto.
TModuloEdital::TResponsavelEdital TModuloEdital::GeraEDITAL_Responsavel(TClientDataSet& cds) const
{
    using CamposCds::campo;
    const QString homologacao = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    const auto responsavel = [&](const char* coluna, const char* anterior, const QString& daEntidade) {
        const QString r = campo(cds, coluna).trimmed();
        if (!r.isEmpty())
            return r;
        if (!homologacao.isEmpty() && homologacao < AnoAtu)
            return Valor_Base_Anterior(QLatin1String(anterior), AnoAtu.toInt() - homologacao.toInt());
        return daEntidade;
    };
    return {responsavel("ORGAORESP", "ORGAO_RESPLIC", CodOrgao_Resplic),
            responsavel("UNIDRESP", "UNID_RESPLIC", CodUnid_Resplic), QString()};
}
