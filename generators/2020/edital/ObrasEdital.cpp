// The works and address records of the 2020 notices' summaries.
// Unlike 2021: the works by the suite process number (not the process's
// key), their functions from the budget lines foreseen for the process, the
// works' own location alone (no further addresses), no batches, no range
// check of the coordinates.
#include "generators/2020/edital/ObrasEdital.h"

#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"
#include "generators/common/arquivos/EDITAL/REDISPI/ObrasDispensa.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <optional>

namespace ObrasEdital_2020_ {

using CamposCds::campo;

// The aliases CL and LIC of this join are the ones the WHERE part and the selected columns name,
// so they must change together. The join is an inner one: a process without a row in CADLICITACAO
// gives no record. The blanks at both ends keep it apart from the pieces it is glued between.
const char* const kProcesso = " FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC ";

// The notice is tested with EXISTS and not joined, so a process with several notices in the month
// gives its works once.
QString Processos_Do_Mes(const QString& modalidades, bool apenasObras)
{
    // With `apenasObras` a process whose ESPECIETCE is null counts as '2' and is left out.
    return QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND ") + modalidades
           + QStringLiteral(" AND EXISTS (SELECT 1 FROM PUBLICLIC Z WHERE Z.NUMLIC = CL.NUMLIC AND Z.EDITAL = 'S' "
                            "AND EXTRACT(MONTH FROM Z.DTPUB) = :MES AND EXTRACT(YEAR FROM Z.DTPUB) = :ANO ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("Z")) + QStringLiteral(") ")
           + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') = '1' ") : QString())
           + TModuloGerador::SQL_Da_Base({"CL", "LIC"});
}

// The process's columns every record repeats, and its works.
const char* const kColunas =
    "CL.NUMLIC, CO.NUMERO AS NUMOBRA, CO.SEQUENCIAL AS SEQOBRA, CL.PROCLIC AS NROPROCESSO_KWIM, "
    "CL.ANO AS EXERCICIOLICITACAO, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, ";

// Everything after the process is a left join, so a process without works still gives one row,
// with NUMOBRA and SEQOBRA null. DISTINCT folds budget lines of equal function and subfunction
// into one row, but a works foreseen under two different functions gives two rows, and so two
// records 11.
QString Obras(const QString& modalidades, bool apenasObras, const QString& tipoProcesso)
{
    // Pads the activity to two characters: '5' becomes '05'.
    const QString tipo = QStringLiteral("LPAD(TRIM(CO.TIPOATIV_TCE), 2, '0')");
    const auto porClasse = [](const char* classe, const QString& valor) {
        // Without an ELSE the column is null for the other classes, so at most one of the three
        // activity columns is filled. A works of class '2' and activity '5' gives '05' in
        // TIPOATIVSERVICOS and null in TIPOATIVOBRA and TIPOATIVSERVICOSESP.
        return QStringLiteral("CASE WHEN CO.TIPO_TCE = '%1' THEN %2 END").arg(QLatin1String(classe), valor);
    };
    // Compared before the padding. As porClasse wraps it, a description needs both activity '99'
    // and class '2' or '3'.
    const QString descricao = QStringLiteral("CASE WHEN CO.TIPOATIV_TCE = '99' THEN CO.DESCRATIV_TCE END");
    return QStringLiteral("SELECT DISTINCT ") + QLatin1String(kColunas)
           + (tipoProcesso.isEmpty() ? QString() : tipoProcesso + QStringLiteral(" AS TIPOPROCESSO, "))
           + QStringLiteral("CO.TIPO_TCE AS CLASSEOBJETO, ") + porClasse("1", tipo)
           + QStringLiteral(" AS TIPOATIVOBRA, ") + porClasse("2", tipo) + QStringLiteral(" AS TIPOATIVSERVICOS, ")
           + porClasse("2", descricao) + QStringLiteral(" AS DESCRATIVSERVICOS, ") + porClasse("3", tipo)
           + QStringLiteral(" AS TIPOATIVSERVICOSESP, ") + porClasse("3", descricao)
           + QStringLiteral(" AS DESCRATIVSERVICOSESP, DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, "
                            "CO.BEMPUBLICO_TCE AS CODBEMPUBLICO")
           + QLatin1String(kProcesso)
           + QStringLiteral("LEFT JOIN CADOBRA CO ON CO.PROCLIC = CL.PROCLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
           + QStringLiteral("LEFT JOIN CADPRO_FICHA_PREVISTA FP ON FP.NUMLIC = CL.NUMLIC "
                            "LEFT JOIN DESDIS DD ON DD.FICHA = FP.FICHA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("DD")) + Processos_Do_Mes(modalidades, apenasObras)
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, NUMOBRA, SEQOBRA, CODFUNCAO, CODSUBFUNCAO");
}

// An inner join to CADOBRA here: a process without works has no address. The budget lines are not
// joined, so a works of several functions keeps a single address row. The municipality is the one
// of the first CADCLI row by key, the same on every line.
QString Enderecos(const QString& modalidades, bool apenasObras)
{
    return QStringLiteral("SELECT DISTINCT ") + QLatin1String(kColunas)
           + QStringLiteral("CO.LOCALIZACAO AS LOGRADOURO, CO.BAIRRO, "
                            "(SELECT FIRST 1 K.CID FROM CADCLI K ORDER BY K.PK_CADCLI) AS MUNICIPIO, CO.CEP, "
                            "CO.LAT_INICIAL, CO.LONG_INICIAL")
           + QLatin1String(kProcesso) + QStringLiteral("JOIN CADOBRA CO ON CO.PROCLIC = CL.PROCLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO")) + Processos_Do_Mes(modalidades, apenasObras)
           + QStringLiteral(" ORDER BY NROPROCESSOLICITATORIO, NUMOBRA, SEQOBRA");
}

// The values of a record `tipo` of the row of `cds`: its body and unit, the
// row's exercise and process number.
template <class V>
V Valores(const char* tipo, const TModuloGerador::TResponsavelEdital& r, TClientDataSet& cds)
{
    // `obra` stays empty here: both callers fill it from `numero`.
    V v;
    v.registro = QLatin1String(tipo);
    v.orgao = r.orgao;
    v.unidade = r.unidade;
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    return v;
}

// By position: "20153045" gives "20", "15" and 3045 / 100 = 30.45 seconds. Past the end of a short
// value mid() returns an empty string, so the absent parts come out empty and are reported by
// Registros12.
TCoordenada Coordenada(const QString& valor)
{
    const QString v = valor.trimmed();
    TCoordenada c{v.mid(0, 2).trimmed(), v.mid(2, 2).trimmed(), QString()};
    const QString s = v.mid(4, 4).trimmed();
    bool ok = false;
    const double segundos = s.toDouble(&ok);
    if (ok && !s.isEmpty())
        c.segundos = Formata_Valor(segundos / 100.0, 2);
    return c;
}

const char* const kCadastroObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                                   "CADASTRO DE OBRAS >> ";

// The captions carry accents, hence fromUtf8 and not QLatin1String. "ABA DADOS" and "CEP" end the
// path with: ABA DADOS >> CAMPO "CEP".
QString Campo_Obra(const char* aba, const char* nome)
{
    return QString::fromUtf8(kCadastroObras) + QString::fromUtf8(aba) + QStringLiteral(" >> CAMPO \"")
           + QString::fromUtf8(nome) + QLatin1Char('"');
}


// `obras` holds the works of all the month's processes, so it is scanned from its first row for
// each process and left at its end.
template <class V>
void TEscritorObras<V>::Registros11e12(const QString& numlic, const TModuloGerador::TResponsavelEdital& r)
{
    for (obras.First(); !obras.Eof(); obras.Next()) {
        TClientDataSet& cds = obras;
        if (campo(cds, "NUMLIC").trimmed() != numlic.trimmed())
            continue;
        // Raised before the record is built, because Registros12 reads the same member to tie its
        // addresses to this record 11. It isn't reset between processes: after one with two rows,
        // the next starts at 3.
        ++numero;
        dm.Verificar_Obra_Edital(cds);
        V v = Valores<V>("11", r, cds);
        v.obra = QString::number(numero);
        // Only a `V` with this member compiles the line, and only its selection has the
        // TIPOPROCESSO column.
        if constexpr (requires { v.tipoProcesso; })
            v.tipoProcesso = campo(cds, "TIPOPROCESSO");
        v.classe = campo(cds, "CLASSEOBJETO");
        v.atividadeObra = campo(cds, "TIPOATIVOBRA");
        v.atividadeServico = campo(cds, "TIPOATIVSERVICOS");
        v.descricaoServico = campo(cds, "DESCRATIVSERVICOS");
        v.atividadeEspecializada = campo(cds, "TIPOATIVSERVICOSESP");
        v.descricaoEspecializada = campo(cds, "DESCRATIVSERVICOSESP");
        v.funcao = campo(cds, "CODFUNCAO");
        v.subFuncao = campo(cds, "CODSUBFUNCAO");
        v.bemPublico = campo(cds, "CODBEMPUBLICO");
        dm.Gravar_Linha(Formata_Registro(registro11, v), true);
        ++dm.Contador;
        // Null for a process without works: its record 11 is written, with no record 12.
        const QString seqObra = campo(cds, "SEQOBRA").trimmed();
        if (!seqObra.isEmpty())
            Registros12(numlic, seqObra, r, campo(cds, "NUMOBRA"));
    }
}

// `seqObra` must come trimmed, as only the row's side is trimmed in the comparison. `obra` is the
// suite's number and serves the log alone; the record carries `numero`.
template <class V>
void TEscritorObras<V>::Registros12(const QString& numlic, const QString& seqObra,
                                    const TModuloGerador::TResponsavelEdital& r, const QString& obra)
{
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra;
    const auto erro = [&](const char* legenda, const QString& resolver) {
        dm.Gravar_Log({QString::fromUtf8(legenda), naoInformado, resolver, false});
    };
    // The works of this process only: a works two processes of the month
    // share has its addresses once after each one's record 11.
    for (enderecos.First(); !enderecos.Eof(); enderecos.Next()) {
        TClientDataSet& cds = enderecos;
        if (campo(cds, "SEQOBRA").trimmed() != seqObra || campo(cds, "NUMLIC").trimmed() != numlic.trimmed())
            continue;
        V v = Valores<V>("12", r, cds);
        v.obra = QString::number(numero);
        v.logradouro = campo(cds, "LOGRADOURO");
        v.bairro = campo(cds, "BAIRRO");
        v.municipio = campo(cds, "MUNICIPIO");
        // Digits only, so "30100-000" becomes "30100000" and fits the eight characters of the
        // field.
        v.cep = Somente_Numeros(campo(cds, "CEP"));
        // Kept whole in the values: the table of record 12 splits them through Graus_Latitude and
        // its sisters.
        v.latitude = campo(cds, "LAT_INICIAL");
        v.longitude = campo(cds, "LONG_INICIAL");
        // One empty part is enough: "2015" has degrees and minutes but no seconds, and is logged.
        const auto falta = [](const TCoordenada& c) {
            return c.graus.isEmpty() || c.minutos.isEmpty() || c.segundos.isEmpty();
        };
        if (v.logradouro.trimmed().isEmpty())
            erro("(12) LOGRADOURO", Campo_Obra("ABA DADOS", "LOCALIZAÇÃO DA OBRA"));
        if (v.cep.isEmpty())
            erro("(12) CEP", Campo_Obra("ABA DADOS", "CEP"));
        if (falta(Coordenada(v.latitude)))
            erro("(12) LATITUDE", Campo_Obra("ABA DADOS ADICIONAIS", "LATITUDE INICIAL"));
        if (falta(Coordenada(v.longitude)))
            erro("(12) LONGITUDE", Campo_Obra("ABA DADOS ADICIONAIS", "LONGITUDE INICIAL"));
        // The messages above don't hold the line back; it is written with the empty fields.
        dm.Gravar_Linha(Formata_Registro(registro12, v), true);
        ++dm.Contador;
    }
}

template <class V>
void Escrever(TModuloGerador& dm, const TArquivo<V>& a)
{
    if (!dm.Abrir_Arquivo())
        return;
    {
        // Lives until the end of this block, so it is destroyed before Fechar_Arquivo runs.
        const TModuloGerador::TBasesAnteriores bases(dm);
        dm.Contador = 0;
        const QString arquivo = QLatin1String(a.arquivo);
        // Takes the same SQL and values as the query below, so both cover the same notices.
        dm.GeraEDITAL_ControleEdital_Sem_Gravar_No_Log(arquivo, a.sql, dm.Valores_Edital());
        dm.Abrir_Consulta(a.sql, dm.CdsAux, dm.Valores_Edital());
        const TModuloGerador::TValores doMes{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                                             {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                                             {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
        dm.Abrir_Consulta(Obras(a.modalidades, dm.ApenasObras, a.tipoProcesso), dm.CdsAux1, doMes);
        dm.Abrir_Consulta(Enderecos(a.modalidades, dm.ApenasObras), dm.CdsAux2, doMes);
        // One writer for the whole file, since it keeps the running number of the works.
        TEscritorObras<V> obras{dm, dm.CdsAux1, dm.CdsAux2, a.registro11, a.registro12};
        const bool dispensa = !a.tipoProcesso.isEmpty();
        // Outside the loop, because it remembers the last process exported and which process owns
        // each document name.
        DocumentosEdital::TExportados exportados;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
        while (!dm.CdsAux.Eof()) {
            if (dm.GeraEDITAL_Na_Remessa()) {
                TClientDataSet& cds = dm.CdsAux;
                // Taken once per notice, so records 10, 11 and 12 and the document names agree on
                // body and unit.
                const TModuloGerador::TResponsavelEdital r = dm.GeraEDITAL_Responsavel_Junto(cds);
                const QString numlic = campo(cds, "NUMLIC").trimmed();
                dm.Gravar_Linha(a.registro10(dm, r), true);
                ++dm.Contador;
                // Filled by position, so the order must follow the members of TDocumentos. The
                // nature and the registration type are trimmed because the export compares them
                // with "1" and "3".
                a.documentos(dm,
                             {numlic, campo(cds, "NATUREZAOBJETO").trimmed(), r.orgao, r.unidade,
                              campo(cds, "EXERCICIOLICITACAO"), campo(cds, "NROPROCESSOLICITATORIO"),
                              dispensa ? campo(cds, "TIPOPROCESSO").trimmed() : QString(),
                              campo(cds, "NROPROCESSO_KWIM"), campo(cds, "TIPOCADASTRO").trimmed()},
                             exportados);
                if (a.comObras(cds))
                    obras.Registros11e12(numlic, r);
            }
            dm.Proximo_Registro();
        }
        if (dm.Contador < 1)
            dm.Gravar_Arquivo_Vazio();
        dm.CdsAux1.Close();
        dm.CdsAux2.Close();
        dm.QAnexos.Close();
    }
    dm.Fechar_Arquivo();
}

// The template's body is in this source file, so a summary over another value type needs its own
// instantiation here to link.
template void Escrever(TModuloGerador& dm, const TArquivo<ObrasLicitacao::TValores>& a);
template void Escrever(TModuloGerador& dm, const TArquivo<ObrasDispensa::TValores>& a);

} // namespace ObrasEdital_2020_
