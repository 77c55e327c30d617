-- The month's annulments of payments choose the apportionment's rows by a
-- range of days (the month, or the year up to the month), which this
-- serves. Like 490, it indexes the cast the range is written on, not the
-- day itself, so that the queries that look the rows up by order or
-- commitment keep their plans.

CREATE INDEX IX_RATEIO_PAGAMENTO_MES ON RATEIO_PAGAMENTO COMPUTED BY (CAST(DTLAN AS DATE));
