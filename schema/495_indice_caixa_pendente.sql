-- The bank reconciliation reads the cash book's entries not reconciled by
-- the month end (never, or after it): a few of the year's, which this
-- serves. It indexes the expression the test is written on (a date never
-- reconciled as the last day there is), not the reconciliation's day
-- itself, so that the queries and procedures that read the book by its
-- account keep their plans.

CREATE INDEX IX_ORDCAI_PENDENTE ON ORDCAI COMPUTED BY (COALESCE(DTCONCILIA, DATE '9999-12-31'));
