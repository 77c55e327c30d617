-- The exercise 2023's May for the bank reconciliation and the
-- considerations. Named to run after gerador_am_maio_itr.sql, whose
-- collection of the rural land tax fines it completes.
-- The fines' collection, not yet on the bank statement, with the number of
-- its collection document, as every open item of the reconciliation needs.
UPDATE ORDCAI SET CHEQN = '000940' WHERE REG = 40033 AND DB = 1;
-- The city hall's consideration on the bank accounts, registered for the
-- package of May 2023.
UPDATE XMLFORFILES
SET ARQUIVO = REPLACE(REPLACE(ARQUIVO, 'ANO_REMESSA="2024"', 'ANO_REMESSA="2023"'), 'ANO_CONSID="2024"',
                      'ANO_CONSID="2023"')
WHERE NOMEARQUIVO = 'GAVRO_CONSID.XML';
