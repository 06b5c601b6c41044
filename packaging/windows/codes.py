"""The installer's product and package codes, derived from its upgrade code rather than drawn
at random, so that a rebuild gives the same codes: the product code belongs to the version, the
package code to the sources (their time).

    codes.py UPGRADE-CODE VERSION SOURCE-DATE-EPOCH    prints "PRODUCT PACKAGE"
"""
import sys
import uuid

upgrade = uuid.UUID(sys.argv[1])
version, zeit = sys.argv[2], sys.argv[3]
print(str(uuid.uuid5(upgrade, "product " + version)).upper(),
      str(uuid.uuid5(upgrade, f"package {version} {zeit}")).upper())
