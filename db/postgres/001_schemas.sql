-- Scalar functions live in schema dbo, as the client calls them ("dbo.fnX(...)").
CREATE SCHEMA IF NOT EXISTS dbo;
