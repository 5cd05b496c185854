// What the trip-monitoring window reads besides the load: the company's API of each platform
// and default risk-management code, and the route and point of interest of each order.
#include "hostdb/Schema.h"

namespace hostdb {

namespace {

constexpr SchemaObject kObjects[] = {
    {"ZELTA_VEN.PARAMETROS.ID_API_APISUL",
     "ALTER TABLE ZELTA_VEN.PARAMETROS ADD ID_API_APISUL NUMBER(10)"},
    {"ZELTA_VEN.PARAMETROS.CODIGO_PGR_PADRAO",
     "ALTER TABLE ZELTA_VEN.PARAMETROS ADD CODIGO_PGR_PADRAO VARCHAR2(20)"},
    {"ZELTA_VEN.PEDIDO.ROTA_MONITORAMENTO_ID",
     "ALTER TABLE ZELTA_VEN.PEDIDO ADD ROTA_MONITORAMENTO_ID VARCHAR2(40)"},
    {"ZELTA_VEN.PEDIDO.ROTA_MONITORAMENTO_POI",
     "ALTER TABLE ZELTA_VEN.PEDIDO ADD ROTA_MONITORAMENTO_POI VARCHAR2(40)"},
};

}  // namespace

std::span<const SchemaObject> SchemaMonitoramento() {
  return kObjects;
}

}  // namespace hostdb
