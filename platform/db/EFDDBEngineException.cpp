/*
 * Gives a meaning to the status codes of an engine error and answers questions about them. The
 * constructor stores the codes and derives the kind from them once, so the kind never changes
 * afterwards. Some questions are answered from that single kind, others by searching the full list
 * again, because one error can carry several codes and the kind reflects just the first that means
 * something.
 */
#include "platform/db/EFDDBEngineException.h"

#include <algorithm>
#include <ibase.h> // brings iberror.h with the types it needs

// The kind is computed from the member, not from the parameter, which has been moved from by then;
// this needs m_gdsCodes declared before m_kind in the class.
EFDDBEngineException::EFDDBEngineException(QString message, std::vector<long> gdsCodes, int sqlCode, QString sqlState)
    : EFDException(std::move(message)),
      m_gdsCodes(std::move(gdsCodes)),
      m_sqlCode(sqlCode),
      m_sqlState(std::move(sqlState)),
      m_kind(kindOf(m_gdsCodes))
{
}

bool EFDDBEngineException::hasGdsCode(long code) const
{
    return std::find(m_gdsCodes.begin(), m_gdsCodes.end(), code) != m_gdsCodes.end();
}

long EFDDBEngineException::connectionLostCode() const
{
    // Each code is classified alone, so a loss listed behind another meaning is still found: for
    // isc_deadlock followed by isc_net_read_err the kind is ekRecordLocked, yet this returns
    // isc_net_read_err.
    for (long code : m_gdsCodes)
        if (kindOf({code}) == ekServerGone)
            return code;
    return 0;
}

bool EFDDBEngineException::isMissingTable() const
{
    // The kind is too coarse here, since ekObjNotExists also covers columns, procedures and
    // generators.
    return hasGdsCode(isc_dsql_relation_err) || hasGdsCode(isc_dsql_table_not_found) || hasGdsCode(isc_dyn_table_not_found);
}

bool EFDDBEngineException::isMissingColumn() const
{
    return hasGdsCode(isc_dsql_field_err) || hasGdsCode(isc_dyn_column_does_not_exist);
}

EFDDBEngineException::Kind EFDDBEngineException::kindOf(const std::vector<long>& gdsCodes)
{
    for (long code : gdsCodes) {
        switch (code) {
        case isc_deadlock:
        case isc_update_conflict:
        case isc_lock_conflict:
        case isc_lock_timeout:
        case isc_concurrent_transaction:
            return ekRecordLocked;
        case isc_unique_key_violation:
        case isc_no_dup:
            return ekUKViolated;
        case isc_foreign_key:
            return ekFKViolated;
        case isc_check_constraint:
        case isc_not_valid:
            return ekCheckViolated;
        case isc_dsql_relation_err:
        case isc_dsql_field_err:
        case isc_dsql_procedure_err:
        case isc_dsql_function_err:
        case isc_dsql_domain_not_found:
        case isc_dsql_table_not_found:
        case isc_dsql_view_not_found:
        case isc_gennotdef:
        case isc_dyn_table_not_found:
        case isc_dyn_view_not_found:
        case isc_dyn_column_does_not_exist:
        case isc_dyn_gen_not_found:
            return ekObjNotExists;
        case isc_login:
        case isc_psw_attach:
            return ekUserPwdInvalid;
        case isc_network_error:
        case isc_net_connect_err:
        case isc_net_connect_listen_err:
        case isc_net_read_err:
        case isc_net_write_err:
        case isc_net_server_shutdown:
        case isc_lost_db_connection:
        case isc_conn_lost:
        case isc_att_shutdown:
        case isc_shutdown:
        case isc_unavailable:
        // A server that took the connection and never answered in time.
        case isc_connect_reject:
            return ekServerGone;
        case isc_io_error:
        case isc_io_open_err:
        case isc_io_access_err:
        case isc_bad_db_format:
        case isc_wrong_ods:
            return ekCannotOpenDatabase;
        case isc_cancelled:
            return ekCmdAborted;
        // A code without a case does not end the search, so isc_sqlerr followed by
        // isc_dsql_relation_err gives ekObjNotExists.
        default:
            break;
        }
    }
    return ekOther;
}
